// Anchors the window backend library while its sources come and go.
