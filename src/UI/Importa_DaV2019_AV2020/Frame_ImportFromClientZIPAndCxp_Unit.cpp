/*
 * Builds the first step of the import from another device: two read-only file fields, then a
 * disabled "Avanti" pushed to the bottom right by stretches. No pointer to the edits is kept; they
 * are looked up by object name when asked for.
 */
#include "UI/Importa_DaV2019_AV2020/Frame_ImportFromClientZIPAndCxp_Unit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrame_ImportFromClientZIPAndCxp::TFrame_ImportFromClientZIPAndCxp(QWidget* a_owner)
    : TFrame_ImportFromFiles_Base(u"Frame_ImportFromClientZIPAndCxp"_s, u"Importa da Mobile o altro Client"_s, a_owner) {
    AddFileField(u"Database (file zip):"_s, u"DatabaseZip"_s);
    AddFileField(u"Progetto (file cxp):"_s, u"ProjectCxp"_s);
    SelectStepLayout()->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    btnAvanti = InactiveButton(u"Avanti"_s, u"btnAvanti"_s, StepPage(TabItem_SelectFileOrFolder));
    row->addWidget(btnAvanti);
    SelectStepLayout()->addLayout(row);
}

// AddFileField puts "edt" before the field's name, so "DatabaseZip" is found here as
// "edtDatabaseZip".
QLineEdit* TFrame_ImportFromClientZIPAndCxp::DatabaseZipEdit() const { return findChild<QLineEdit*>(u"edtDatabaseZip"_s); }

QLineEdit* TFrame_ImportFromClientZIPAndCxp::ProjectCxpEdit() const { return findChild<QLineEdit*>(u"edtProjectCxp"_s); }
