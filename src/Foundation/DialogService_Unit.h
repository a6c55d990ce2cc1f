#pragma once
// Questions and messages for the operator. The screens install the real service; core code
// and tests go through this interface only.

#include <QString>
#include <memory>

class IDialogService {
public:
    virtual ~IDialogService() = default;
    // Yes/No with No as the default answer; True for Yes.
    virtual bool ChiediSiNo(const QString& a_testo) = 0;
    virtual void MostraMessaggio(const QString& a_testo) = 0;
};

class TDialogService {
public:
    // The installed service; without one, questions answer No and messages are dropped.
    static std::shared_ptr<IDialogService> Get();
    static void Install(std::shared_ptr<IDialogService> a_service);
};
