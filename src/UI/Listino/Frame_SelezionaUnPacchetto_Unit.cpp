/*
 * Fills a list with the packages read from the local file and reports the user's choice through a
 * view-close message. A tap stores the package id in a string shared by all instances, then closes
 * with true; the cancel button closes with false and leaves that string untouched. The opener
 * should therefore read the id only after a close with true, since otherwise it may belong to an
 * earlier choice.
 */
#include "Listino/Frame_SelezionaUnPacchetto_Unit.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Calvexa_Pacchetti_Unit.h"
#include "Kit/KitStyle_Unit.h"
#include "Kit/KitToolbar_Unit.h"
#include "Messaggi_Unit.h"
#include "Pacchetti_JsonReader_Unit.h"
#include "TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaUnPacchetto_Unit_detail {
QString& Selezionato() {
    static QString s;
    return s;
}
}  // namespace Frame_SelezionaUnPacchetto_Unit_detail

TFrame_SelezionaUnPacchetto::TFrame_SelezionaUnPacchetto(QWidget* a_owner)
    : QWidget(a_owner), FUniqueViewId(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"Frame_SelezionaUnPacchetto"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tbSuperiore = new TKitToolbar(this, 44);
    tbSuperiore->Titolo()->setText(u"Pacchetti"_s);
    sbtnAnnulla = tbSuperiore->CreaPulsante(u"sbtnAnnulla"_s, TKitStyle::kDodgerBlue);
    sbtnAnnulla->setText(u"Annulla"_s);
    tbSuperiore->SetPulsanteSinistro(sbtnAnnulla);
    lay->addWidget(tbSuperiore);
    lvPacchetti = new QListWidget(this);
    lvPacchetti->setObjectName(u"lvPacchetti"_s);
    lay->addWidget(lvPacchetti, 1);
    connect(lvPacchetti, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_i) { Scegli(lvPacchetti->row(a_i)); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { SendViewCloseMessage(FUniqueViewId, false); });
    Riempi();
}

TFrame_SelezionaUnPacchetto::~TFrame_SelezionaUnPacchetto() = default;

void TFrame_SelezionaUnPacchetto::SetTitoloToolbar(const QString& a_titolo) { tbSuperiore->Titolo()->setText(a_titolo); }
QString TFrame_SelezionaUnPacchetto::TitoloToolbar() const { return tbSuperiore->Titolo()->text(); }

void TFrame_SelezionaUnPacchetto::SetIgnoraPacchetto(const QString& a_pacchettoId) {
    // An empty id leaves nothing out. The list is refilled at once because the constructor has
    // already filled it without this filter.
    FIgnora = a_pacchettoId;
    Riempi();
}

QString TFrame_SelezionaUnPacchetto::PacchettoId_Selezionato() { return Frame_SelezionaUnPacchetto_Unit_detail::Selezionato(); }

void TFrame_SelezionaUnPacchetto::Riempi() {
    // Clearing comes before loading, so a failed load shows an empty list, not stale rows.
    lvPacchetti->clear();
    std::unique_ptr<TElencoDi_Pacchetto> list = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale();
    if (!list) return;
    for (TPacchetto* p : list->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto)) {
        if (!FIgnora.isEmpty() && p->GetModelId() == FIgnora) continue;
        auto* item = new QListWidgetItem(p->Nome(), lvPacchetti);
        // The item carries its own id, so a choice stays correct when a skipped package shifts the
        // rows, and nothing refers to the loaded list after it is released here.
        item->setData(Qt::UserRole, p->GetModelId());
    }
}

void TFrame_SelezionaUnPacchetto::Scegli(int a_row) {
    QListWidgetItem* item = lvPacchetti->item(a_row);
    if (!item) return;
    // Stored before the close message, so that whoever handles the message already finds the new
    // id.
    Frame_SelezionaUnPacchetto_Unit_detail::Selezionato() = item->data(Qt::UserRole).toString();
    SendViewCloseMessage(FUniqueViewId, true);
}
