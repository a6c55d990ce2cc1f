#pragma once
// The replies of the server methods that tell whether the server executed the operation:
// {"result":{"executed":..,"errorCode":..,"errorText":..,<the operation's own keys>}}.
// Parsing never raises: a reply that cannot be read gives a result that says not executed, with
// error code 1 and "Parse err! " followed by the reason and the reply's first 80 characters.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TJSONObject;
class TSaveBookingCollision;

class TRestOperationResult {
public:
    // Executed, error code 0, no error text.
    TRestOperationResult();
    virtual ~TRestOperationResult();
    TRestOperationResult(const TRestOperationResult&) = delete;
    TRestOperationResult& operator=(const TRestOperationResult&) = delete;

    // Not executed, error code 0, no error text, then the subclass's fields.
    void Clear();
    // Reads a reply text into this result (see the header comment). An empty text clears it.
    void ReadFromJSON(const QString& a_text);
    // A new base result read from the text.
    static std::unique_ptr<TRestOperationResult> FromJSON(const QString& a_text);
    QString ToJSON() const;
    // A result with executed false, the code and "ERR! ErrorCode: %d.".
    static QString ErrAsJSONText(int32_t a_errorCode);
    // "OK..." or "ERR! Op failed. Error code: %dError message: %s", with a final full stop.
    QString ToDebugString() const;
    // The parsed "result" object of the last reading; null before or after a failure.
    const TJSONObject* ResultObject() const { return FResultJO.get(); }

    bool FEseguito = true;
    int32_t FErrorCode = 0;
    QString FErrorText;

protected:
    virtual void DoClear();
    virtual void DoWriteJSON(TJSONObject* a_jo) const;
    virtual void DoReadJSON(const TJSONObject* a_jo);
    virtual void DoDebugText(QString& a_text) const;

private:
    void SetParseError(const QString& a_message, const QString& a_text);

    std::unique_ptr<TJSONObject> FResultJO;
};

class TGetServerInfo_Result final : public TRestOperationResult {
public:
    static std::unique_ptr<TGetServerInfo_Result> FromJSON(const QString& a_text);

    void SetUpDateTime_AsDateTimeUTC(TDateTime a_valueUTC);
    TDateTime GetUpDateTime_AsDateTimeUTC() const;
    TDateTime GetUpDateTime_AsDateTimeLocal() const;

    QString FName;
    int32_t FVersionNumber = 0;
    int32_t FVersionSeason = 0;
    QString FVersionDisplayText;
    int64_t FUpTime_AsUnixTime = 0;

protected:
    void DoClear() override;
    void DoWriteJSON(TJSONObject* a_jo) const override;
    void DoReadJSON(const TJSONObject* a_jo) override;
};

class TGetDbInfo_Result final : public TRestOperationResult {
public:
    static std::unique_ptr<TGetDbInfo_Result> FromJSON(const QString& a_text);

    QString FName;
    QString FVersion;
    QString FDriver;

protected:
    void DoClear() override;
    void DoWriteJSON(TJSONObject* a_jo) const override;
    void DoReadJSON(const TJSONObject* a_jo) override;
};

class TAddPO_Result final : public TRestOperationResult {
public:
    TAddPO_Result();
    ~TAddPO_Result() override;
    static std::unique_ptr<TAddPO_Result> FromJSON(const QString& a_text);

    // The collision read from the reply (owned), or null.
    TSaveBookingCollision* CollisionDescription() const { return FCollisionDescription.get(); }
    void SetCollisionDescription_TakeOwnership(std::unique_ptr<TSaveBookingCollision> a_collision);
    // A collision written when the result owns none; not owned.
    void SetCollisionDescriptionRef(const TSaveBookingCollision* a_collision) { FCollisionDescriptionRef = a_collision; }

    QString FPOId;

protected:
    void DoClear() override;
    void DoWriteJSON(TJSONObject* a_jo) const override;
    void DoReadJSON(const TJSONObject* a_jo) override;
    void DoDebugText(QString& a_text) const override;

private:
    std::unique_ptr<TSaveBookingCollision> FCollisionDescription;
    const TSaveBookingCollision* FCollisionDescriptionRef = nullptr;
};

class TDeletePO_Result final : public TRestOperationResult {
public:
    static std::unique_ptr<TDeletePO_Result> FromJSON(const QString& a_text);

    QString FPOId;

protected:
    void DoClear() override;
    void DoWriteJSON(TJSONObject* a_jo) const override;
    void DoReadJSON(const TJSONObject* a_jo) override;
    void DoDebugText(QString& a_text) const override;
};

class TGetPO_Result final : public TRestOperationResult {
public:
    static std::unique_ptr<TGetPO_Result> FromJSON(const QString& a_text);

    QString FBookingId;
    // The booking's JSON document as text.
    QString FBookingAsJSONText;

protected:
    void DoClear() override;
    void DoWriteJSON(TJSONObject* a_jo) const override;
    void DoReadJSON(const TJSONObject* a_jo) override;
    void DoDebugText(QString& a_text) const override;
};
