#pragma once
// Deliberately wrong: Qt's lower-case header names are Qt all the same.
#include <qglobal.h>
