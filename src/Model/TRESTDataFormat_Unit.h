#pragma once
// How the payload of a generic envelope travels: no payload, the text itself, or Base64 of
// its UTF-8 bytes.

#include <QString>
#include <cstdint>

// Ordinals travel on the wire; never reorder.
enum class TRESTDataFormat : uint8_t { df_null = 0, df_plain = 1, df_base64 = 2 };

struct TRESTDataFormatHelper {
    // df_null: ""; df_plain: the data; df_base64: the decoded UTF-8 text ("" stays ""). Raises
    // "Error Message" for another format and EConvertError for data that is not Base64.
    static QString ToPlainText(TRESTDataFormat a_format, const QString& a_data);
    // df_null: ""; df_plain: the text; df_base64: Base64 of the UTF-8 bytes in lines of 76
    // characters separated by CR LF ("" stays ""). Raises "Error Message" for another format.
    static QString Plain_to_Format(const QString& a_plainText, TRESTDataFormat a_format);
};
