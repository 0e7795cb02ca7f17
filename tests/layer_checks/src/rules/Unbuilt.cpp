// A source that the build holds no facts of: the self-test removes its object after the build.
