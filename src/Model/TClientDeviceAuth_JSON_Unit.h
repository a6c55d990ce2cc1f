#pragma once
// The JSON forms of the device-authorisation exchange, compact and pure ASCII:
//   one authorised device   {"clientDeviceAuth":{...}}
//   the list (file form)    {"clientDevicesAuth":{"items":[{"clientDeviceAuth":{...}}, ...]}}
//   the request data        {"clientDeviceAuth_request":{...}}
// Writers leave out empty strings, zero integers and zero dates; "serverId",
// "clientDeviceDt" and "deviceColor" are always written.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Model/TServer_ClientDeviceAuth_Unit.h"

class TClientDeviceAuth_JSONWriter final : public TQBX_JsonWriterBase {
public:
    // "" for a missing item or on any failure.
    static QString WriteToString(const TServer_ClientDeviceAuth* a_item);
    // "" for a missing list; records are written in order.
    static QString Serialize(const TServer_ClientDeviceAuth_List* a_list);
    // The list as a file, plain or encrypted, replaced atomically; false with the reason.
    [[nodiscard]] static bool WriteToFile(const TServer_ClientDeviceAuth_List* a_list, const QString& a_filePathAndName,
                                          bool a_encrypt, QString& a_errorMessage);
};

class TClientDeviceAuth_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // One record from the single-record text; null for anything else (never raises).
    static std::unique_ptr<TServer_ClientDeviceAuth> JSONString_to_Model(const QString& a_text);
    // Always a list: the records of the list form that could be read, in order. A text of the
    // single-record form gives a list of that one record, since a server may answer either way.
    static std::unique_ptr<TServer_ClientDeviceAuth_List> Deserialize(const QString& a_text);
    // The list of a plain or encrypted file; null with "Argument is null: FileName.", "File
    // does not exist." or the failure's text (an encrypted file that does not decrypt included).
    static std::unique_ptr<TServer_ClientDeviceAuth_List> LoadFromFile(const QString& a_fileName,
                                                                       QString& a_errorMessage);
};

class TClientRequestData_ClientDeviceAuth_JSONWriter final : public TQBX_JsonWriterBase {
public:
    // "" for missing data or on any failure.
    static QString WriteToString(const TClientRequestData_ClientDeviceAuth* a_data);
};

// The receiving side's reader of the request data.
class TClientRequestData_ClientDeviceAuth_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // Null with an error text beginning "[DeviceAuthRequestDeserializer]" or the failure's text.
    static std::unique_ptr<TClientRequestData_ClientDeviceAuth> JSONString_to_Model(const QString& a_jsonText,
                                                                                    QString& a_errorText);
};
