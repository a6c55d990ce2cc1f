/*
 * Edits the used flag and the name of a TListino_GrigliaInfo on one row. ModelToView fills the
 * controls and remembers the object; edits stay in the controls until ViewToModel writes them back
 * to it.
 */
#include "UI/Listino/Frame_Listino_AddEdit_Griglia_Nome_Unit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Listino_AddEdit_Griglia_Nome::TFrame_Listino_AddEdit_Griglia_Nome(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Listino_AddEdit_Griglia_Nome"_s);
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(8, 4, 8, 4);
    FSwitchUsato = new QCheckBox(this);
    FSwitchUsato->setObjectName(u"SwitchUsato"_s);
    edtNome = new QLineEdit(this);
    edtNome->setObjectName(u"edtNome"_s);
    // QLineEdit cuts longer text, also when set by ModelToView, and ViewToModel then stores the
    // cut name.
    edtNome->setMaxLength(kMaxLength);
    edtNome->setMinimumHeight(32);
    riga->addWidget(FSwitchUsato);
    riga->addWidget(edtNome, 1);
}

TFrame_Listino_AddEdit_Griglia_Nome::~TFrame_Listino_AddEdit_Griglia_Nome() = default;

void TFrame_Listino_AddEdit_Griglia_Nome::ModelToView(TListino_GrigliaInfo* a_model) {
    FModel_Weak = a_model;
    // A null model unticks the box and empties the name.
    FSwitchUsato->setChecked(a_model && a_model->Usata);
    edtNome->setText(a_model ? a_model->Descrizione : QString());
}

bool TFrame_Listino_AddEdit_Griglia_Nome::ViewToModel() {
    if (!FModel_Weak) return false;
    FModel_Weak->Usata = FSwitchUsato->isChecked();
    FModel_Weak->Descrizione = edtNome->text();
    return true;
}
