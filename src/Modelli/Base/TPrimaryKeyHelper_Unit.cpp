#include "Base/TPrimaryKeyHelper_Unit.h"

#include "TQBX_GUIDHelper_Unit.h"

namespace TPrimaryKeyHelper_Unit {

QString TPrimaryKeyHelper::NewPK_GUID_String() { return TQBX_GUIDHelper::NewGUID_AsString(); }

}  // namespace TPrimaryKeyHelper_Unit
