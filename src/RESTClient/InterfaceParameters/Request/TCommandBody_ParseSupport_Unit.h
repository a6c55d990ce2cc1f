#pragma once
// What the readers of the command bodies share: a command is {"<name>": {...}}, its body the
// member named after it (or the root itself, as older clients send it).

#include <QString>
#include <memory>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

inline bool CommandBody_StartsAsCommand(const QString& a_text, const QString& a_root) {
    using namespace Qt::StringLiterals;
    return a_text.startsWith(u"{\""_s + a_root + u"\": {"_s) || a_text.startsWith(u"{\""_s + a_root + u"\":{"_s);
}

// The member named after the command when it is an object, else the root.
inline const TJSONObject* CommandBody_BodyOf(const TJSONObject* a_root, const QString& a_name) {
    const TJSONObject* inner = TQBX_Json_ReaderBase::GetObject(a_root, a_name);
    return inner ? inner : a_root;
}

// The failure texts of a reader that reports why it read nothing (each a whole message).
struct TCommandBody_ParseTexts {
    QString Empty;
    QString NotCommand;
    QString ParseFailed;
    QString ValueClass;  // followed by the class name of the value and "\"."
};

// The parsed text when it is a JSON object; else null with a_error set. a_empty and a_isCommand
// are the reader's own judgement of the text, checked in that order before parsing.
inline std::unique_ptr<TJSONValue> CommandBody_ParseObject(const QString& a_text, bool a_empty, bool a_isCommand,
                                                           const TCommandBody_ParseTexts& a_texts, QString& a_error) {
    using namespace Qt::StringLiterals;
    if (a_empty) {
        a_error = a_texts.Empty;
        return nullptr;
    }
    if (!a_isCommand) {
        a_error = a_texts.NotCommand;
        return nullptr;
    }
    std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    if (!jv) {
        a_error = a_texts.ParseFailed;
        return nullptr;
    }
    if (!jv->AsObject()) {
        a_error = a_texts.ValueClass + jv->ClassName() + u"\"."_s;
        return nullptr;
    }
    return jv;
}

// A reader that reports nothing: an empty text is an empty command, a text of another command
// none, a text that does not parse an empty command.
template <typename T, typename ReadFn>
std::unique_ptr<T> CommandBody_ReadOrEmpty(const QString& a_text, const QString& a_root, bool a_isCommand, ReadFn a_read) {
    auto request = std::make_unique<T>();
    if (IsEmptyJSONText(a_text)) return request;
    if (!a_isCommand) return nullptr;
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    if (jv && jv->AsObject()) (void)a_read(CommandBody_BodyOf(jv->AsObject(), a_root), request.get());
    return request;
}
