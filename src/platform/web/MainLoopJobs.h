#pragma once

// Without threads, each WorkerThread keeps its jobs in its queue; the page's main loop runs them
// once a frame, in the order they were posted (as would a thread of their own), and so does WaitIdle().
void RunWorkerJobs();
