/*
 * Packs a save's outcome into a shared result, or into an exception carrying one; the object
 * pointer is only borrowed, so the object must outlive every use made of it through the result.
 */
#include "Data/TSalvaNelDatabaseResult_Unit.h"

TSalvaNelDatabaseResult::TSalvaNelDatabaseResult(bool a_risultatoOK, QString a_errorText, TObject* a_obj)
    : FRisultatoOK(a_risultatoOK), FErrorText(std::move(a_errorText)), FObj(a_obj) {}

ISalvaNelDatabaseResult_Ptr TSalvaNelDatabaseResult::OK(TObject* a_obj) {
    return std::make_shared<TSalvaNelDatabaseResult>(true, QString(), a_obj);
}

ISalvaNelDatabaseResult_Ptr TSalvaNelDatabaseResult::ERR(const QString& a_errorText) {
    return std::make_shared<TSalvaNelDatabaseResult>(false, a_errorText, nullptr);
}

// The message stays empty, so only GetRisultatoOK tells this from success.
ISalvaNelDatabaseResult_Ptr TSalvaNelDatabaseResult::ERRObj(TObject* a_obj) {
    return std::make_shared<TSalvaNelDatabaseResult>(false, QString(), a_obj);
}

TSalvaNelDatabaseException TSalvaNelDatabaseException::CreateWithResult(ISalvaNelDatabaseResult_Ptr a_result) {
    return TSalvaNelDatabaseException(std::move(a_result));
}
