#pragma once
// New record ids of the master data and of the price lists.

#include <QString>

// Another unit of the program has a class of the same name (the database's list of integer
// keys): this one lives in its unit's namespace and is brought into the global one here.
namespace TPrimaryKeyHelper_Unit {

struct TPrimaryKeyHelper {
    TPrimaryKeyHelper() = delete;
    // A new random GUID as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal
    // digits (38 characters). Never fails.
    static QString NewPK_GUID_String();
};

}  // namespace TPrimaryKeyHelper_Unit

using TPrimaryKeyHelper_Unit::TPrimaryKeyHelper;
