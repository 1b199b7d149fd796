// Runs sideways between siblings, and reaches the tests.
#include "framework/services/utils.h"
#include "volleyball/match.h"
#include "tests/support/temporary_folder.h"
