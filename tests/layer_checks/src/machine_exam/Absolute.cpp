// A break: across areas, by an absolute path.
#include "@PLANTED@/src/study/Trainer.h"
