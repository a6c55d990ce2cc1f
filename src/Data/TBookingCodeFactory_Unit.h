#pragma once
// Making a booking code from its definition: the environment a code may contain (device,
// operator, source), the number source that hands out progressive numbers and checks random
// parts (a demo source for sample codes, the local source of a device that keeps its own data),
// and the generator. Random parts come from the system's random generator.

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class TBookingCodeDefinition;

struct TCreateBookingCode_EnvironmentData {
    QString DeviceId;
    QString DeviceCode;    // of bcs_DeviceCode sections
    QString OperatorId;
    QString OperatorCode;  // of bcs_OperatorCode sections
    QString AppCode;       // of bcs_AppCode sections; empty on this device

    void Clear() { *this = TCreateBookingCode_EnvironmentData(); }
};

// This device's authorisation file as the codes need it, installed by the server link at
// start. Until then the device has no authorisation file (no device id or code).
struct TBookingCode_ServerLink {
    TBookingCode_ServerLink() = delete;
    // True with this device's id and booking code when its authorisation file can be read.
    using TDeviceAuthReader = std::function<bool(QString& ADeviceId, QString& ADeviceBookingCode)>;
    static void SetDeviceAuthReader(TDeviceAuthReader AReader);
    [[nodiscard]] static bool ReadDeviceAuth(QString& ADeviceId, QString& ADeviceBookingCode);
};

struct TCreateBookingCode_EnvironmentDataFactory {
    TCreateBookingCode_EnvironmentDataFactory() = delete;
    // This device's id and code, and the logged-in operator's id and booking-code prefix.
    static TCreateBookingCode_EnvironmentData CreateClient();
};

// The number source of one code generation.
class IBookingCodeRepository {
public:
    virtual ~IBookingCodeRepository() = default;
    // The number the next SequentialNumber_ReadNext hands out, without consuming it.
    virtual int64_t SequentialNumber_ReadCurrent() = 0;
    // Consumes and returns the next number; below 1 is a failure.
    virtual int64_t SequentialNumber_ReadNext() = 0;
    // True when the code is already in use; false when it is free (it may then be recorded).
    [[nodiscard]] virtual bool CheckRandomCode(const QString& ACode) = 0;
    [[nodiscard]] virtual bool WriteCode(const QString& ACode) = 0;
};

// One counter for every instance, 0 at start; random codes are always free.
class TBookingCodeRepositoryDemo : public IBookingCodeRepository {
public:
    int64_t SequentialNumber_ReadCurrent() override;
    int64_t SequentialNumber_ReadNext() override;
    [[nodiscard]] bool CheckRandomCode(const QString& ACode) override;
    [[nodiscard]] bool WriteCode(const QString& ACode) override;
    static void SerialNumber_Clear();

private:
    static std::atomic<int64_t> FCounter;
};

// The counter of the embedded table PO_COD and this device's register of random codes
// ("bookingCodes.xml" in the database folder). Failures of the table give -1, never raise.
class TBookingCodeRepositoryLocal : public IBookingCodeRepository {
public:
    int64_t SequentialNumber_ReadCurrent() override;
    int64_t SequentialNumber_ReadNext() override;
    // Without a register file: creates it, records the code, false. Otherwise true when the code
    // is recorded, else records it and answers false; a register that cannot be read answers
    // false without recording. Checks and records of the process never interleave.
    [[nodiscard]] bool CheckRandomCode(const QString& ACode) override;
    [[nodiscard]] bool WriteCode(const QString& ACode) override;

    static QString RegisterFilePathAndName();
};

struct TBookingCodeFactory {
    TBookingCodeFactory() = delete;

    // ALen characters (none for 0 or less) drawn uniformly from "0123456789",
    // "ABCDEFGHIJKLMNOPQRSTUVWXYZ" or both.
    static QString GetRandomString_Numerical(int32_t ALen);
    static QString GetRandomString_Alphabetical(int32_t ALen);
    static QString GetRandomString_Alphanumeric(int32_t ALen);

    // The code of the definition ("" for null), every date and time section from one reading of
    // the clock. Raises "Error Message" for a section kind above 12, a number or random section
    // without a number source, a progressive number below 1, or a random section whose 20 draws
    // are all in use.
    static QString CreateCode(const TBookingCodeDefinition* ADefinition, const TCreateBookingCode_EnvironmentData& AData,
                              const std::shared_ptr<IBookingCodeRepository>& ARepository);
    // The same with the local number source; raises "Error Message" when the data live on a
    // server (and the data-location error when the location cannot be told).
    static QString CreateCode(const TBookingCodeDefinition* ADefinition, const TCreateBookingCode_EnvironmentData& AData);
};
