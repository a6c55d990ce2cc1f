/*
 * Adds one database field and a dashed label inviting a drop to the first step of the common
 * import layout. The edit and its button are found by the object names that AddFileField builds.
 */
#include "UI/Importa_DaV2019_AV2020/Frame_ImportFromOSX_Unit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrame_ImportFromOSX::TFrame_ImportFromOSX(QWidget* a_owner)
    : TFrame_ImportFromFiles_Base(u"Frame_ImportFromOSX"_s, u"Importa da Mac OS"_s, a_owner) {
    AddFileField(u"Database Calvexa nel formato Mac OS:"_s, u"DatabaseOSX"_s);
    lblDropTarget = new QLabel(u"Trascinare qui il file da importare"_s, StepPage(TabItem_SelectFileOrFolder));
    lblDropTarget->setObjectName(u"lblDropTarget"_s);
    lblDropTarget->setAlignment(Qt::AlignCenter);
    lblDropTarget->setMinimumHeight(120);
    // The "#lblDropTarget" selector matches the object name set above; rename both together or the
    // dashed border is lost.
    lblDropTarget->setStyleSheet(u"#lblDropTarget { border: 2px dashed #A0A0A0; color: #808080; }"_s);
    SelectStepLayout()->addWidget(lblDropTarget);
    SelectStepLayout()->addStretch(1);
}

QLineEdit* TFrame_ImportFromOSX::DatabaseEdit() const { return findChild<QLineEdit*>(u"edtDatabaseOSX"_s); }

QPushButton* TFrame_ImportFromOSX::SelezionaButton() const { return findChild<QPushButton*>(u"btnSelezionaDatabaseOSX"_s); }
