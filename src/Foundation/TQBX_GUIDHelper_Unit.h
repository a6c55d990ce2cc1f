#pragma once
// Creation, text form and comparison of GUIDs, the ids of every model.

#include <QString>
#include <QUuid>

struct TQBX_GUIDHelper {
    // A new random GUID.
    static QUuid NewGUID();
    // The braced upper-case text of a new GUID (38 characters): the id of every new model.
    static QString NewGUID_AsString();
    // "" for the empty GUID; otherwise "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
    static QString GUIDToString(const QUuid& a_guid);
    // The empty GUID for ""; raises EConvertError for a text that is not a braced GUID.
    static QUuid StringToGUID(const QString& a_text);
    // The text without "{", "-" and "}".
    static QString RemoveControlChars(const QString& a_text);
    // The braced form of the GUID without "{", "-" and "}" (32 hexadecimal digits).
    static QString RemoveControlChars(const QUuid& a_guid);
    // Letter case, braces, dashes and zeros never matter: "" equals the empty GUID in any form.
    [[nodiscard]] static bool Compare(const QString& a_textA, const QString& a_textB);
    [[nodiscard]] static bool Compare(const QString& a_text, const QUuid& a_guid);
    [[nodiscard]] static bool IsGUIDEmpty(const QUuid& a_guid);
    // True for "" or a text of nothing but "{", "-", "}" and "0".
    [[nodiscard]] static bool IsGUIDEmpty(const QString& a_text);
};
