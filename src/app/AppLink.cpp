// Anchors the runner library while its sources come and go.
