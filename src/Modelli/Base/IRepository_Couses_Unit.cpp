/*
 * Default reading with a reason: plain Course_SelectAll, with AErrorText left empty.
 */
#include "Modelli/Base/IRepository_Couses_Unit.h"

#include "Modelli/Base/Corsi_Unit.h"

std::unique_ptr<TCorso_List> IRepository_Courses::Course_SelectAll_WithReason(QString& AErrorText) {
    AErrorText.clear();
    return Course_SelectAll();
}
