#include "appframe/command_table.h"
