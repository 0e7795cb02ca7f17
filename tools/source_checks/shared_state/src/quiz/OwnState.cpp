// What shared_state allows: an area keeps state of its own.
int timesQuizzed = 0;
