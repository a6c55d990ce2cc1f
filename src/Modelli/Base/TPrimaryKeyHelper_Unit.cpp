/*
 * Delegates key creation to the shared GUID helper, so the format is decided there.
 */
#include "Modelli/Base/TPrimaryKeyHelper_Unit.h"

#include "Foundation/TQBX_GUIDHelper_Unit.h"

namespace TPrimaryKeyHelper_Unit {

QString TPrimaryKeyHelper::NewPK_GUID_String() { return TQBX_GUIDHelper::NewGUID_AsString(); }

}  // namespace TPrimaryKeyHelper_Unit
