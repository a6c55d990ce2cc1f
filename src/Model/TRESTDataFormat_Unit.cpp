/*
 * Converts a payload between plain text and its travelling format, one method for each direction.
 */
#include "Model/TRESTDataFormat_Unit.h"

#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "Foundation/Exception_Unit.h"

QString TRESTDataFormatHelper::ToPlainText(TRESTDataFormat a_format, const QString& a_data) {
    switch (a_format) {
        case TRESTDataFormat::df_null:
            return {};
        case TRESTDataFormat::df_plain:
            return a_data;
        case TRESTDataFormat::df_base64:
            if (a_data.isEmpty()) return {};
            return QString::fromUtf8(TBase64EncodingProvider::Decode(a_data));
    }
    // Each enumerator returns inside the switch, so only a value outside the enumeration, such as
    // a cast ordinal 3, gets here.
    throw Exception(ErrorMessageText());
}

QString TRESTDataFormatHelper::Plain_to_Format(const QString& a_plainText, TRESTDataFormat a_format) {
    switch (a_format) {
        case TRESTDataFormat::df_null:
            return {};
        case TRESTDataFormat::df_plain:
            return a_plainText;
        case TRESTDataFormat::df_base64:
            if (a_plainText.isEmpty()) return {};
            // ToPlainText reads the decoded bytes as UTF-8, so both methods must keep the same
            // character set.
            return TBase64EncodingProvider::EncodeMultiLine(a_plainText.toUtf8());
    }
    throw Exception(ErrorMessageText());
}
