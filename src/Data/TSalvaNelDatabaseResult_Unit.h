#pragma once
// The outcome of a repository's save (add, update, delete) and the exception that carries one.

#include <QString>
#include <memory>

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class ISalvaNelDatabaseResult {
public:
    virtual ~ISalvaNelDatabaseResult() = default;
    [[nodiscard]] virtual bool GetRisultatoOK() const = 0;
    // The object the save concerns (not owned by the result; may be null).
    virtual TObject* GetObj() const = 0;
    virtual QString GetErrorMessage() const = 0;  // empty on success
};

using ISalvaNelDatabaseResult_Ptr = std::shared_ptr<ISalvaNelDatabaseResult>;

class TSalvaNelDatabaseResult : public ISalvaNelDatabaseResult {
public:
    TSalvaNelDatabaseResult(bool a_risultatoOK, QString a_errorText, TObject* a_obj);

    [[nodiscard]] static ISalvaNelDatabaseResult_Ptr OK(TObject* a_obj);
    [[nodiscard]] static ISalvaNelDatabaseResult_Ptr ERR(const QString& a_errorText);
    [[nodiscard]] static ISalvaNelDatabaseResult_Ptr ERRObj(TObject* a_obj);

    bool GetRisultatoOK() const override { return FRisultatoOK; }
    TObject* GetObj() const override { return FObj; }
    QString GetErrorMessage() const override { return FErrorText; }

private:
    bool FRisultatoOK;
    QString FErrorText;
    TObject* FObj;  // never freed here
};

class TSalvaNelDatabaseException : public Exception {
public:
    // An empty message; the result travels with the exception.
    static TSalvaNelDatabaseException CreateWithResult(ISalvaNelDatabaseResult_Ptr a_result);

    const ISalvaNelDatabaseResult_Ptr& SNDBResult() const { return FSNDBResult; }

private:
    explicit TSalvaNelDatabaseException(ISalvaNelDatabaseResult_Ptr a_result)
        : Exception(QString()), FSNDBResult(std::move(a_result)) {}
    ISalvaNelDatabaseResult_Ptr FSNDBResult;
};
