#pragma once
// Deliberately wrong: the layer check must refuse this tree.
#include <QString>
