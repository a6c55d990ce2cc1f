#pragma once
// The scripted dialog service lives with the helpers every test executable shares.
#include "DialogoScriptato.h"
