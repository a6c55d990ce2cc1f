/*
 * Lists the beaches of the current topology in ordinal position and passes the tapped one's id to
 * a callback. Prepara rebuilds the rows together with a map from row number to beach id, which
 * Tocca uses to resolve a tap. The callback runs later from the event loop, not inside the click
 * signal.
 */
#include "UI/Listino/Frame_SelezionaUnaSpiaggiaDaElenco_Unit.h"

#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QVBoxLayout>

#include "Foundation/Format_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_SelezionaUnaSpiaggiaDaElenco::TFrame_SelezionaUnaSpiaggiaDaElenco(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_SelezionaUnaSpiaggiaDaElenco"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lv = new QListWidget(this);
    lv->setObjectName(u"lv"_s);
    lv->setSpacing(2);
    lay->addWidget(lv);
    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_i) { Tocca(lv->row(a_i)); });
}

TFrame_SelezionaUnaSpiaggiaDaElenco::~TFrame_SelezionaUnaSpiaggiaDaElenco() = default;

void TFrame_SelezionaUnaSpiaggiaDaElenco::Prepara(const QString& a_spiaggiaId) {
    FSpiaggiaId_Prepara = a_spiaggiaId;
    // Map and list are emptied together, since old row numbers would otherwise resolve to the
    // wrong beaches.
    FDict_RowId_ModelId.clear();
    lv->setUpdatesEnabled(false);
    lv->clear();
    const TTopologia* topologia = TCalvexa::Instance().GetTopologia();
    if (topologia && topologia->Spiagge()) {
        for (const TSpiaggia* s : topologia->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale)) {
            QString testo = s->Nome + u"  "_s;
            if (!s->Codice.isEmpty()) testo += Format(TTraduci::Id(2299), {s->Codice});
            const QString dettaglio = Format(TTraduci::Id(2300), {s->NumeroTotaleDiCelleVisibili()});
            auto* item = new QListWidgetItem(testo + u"\n"_s + dettaglio, lv);
            item->setSizeHint(QSize(0, 52));
            // The row is read after insertion: the third beach gets row 2, so a tap on row 2 finds
            // its id.
            FDict_RowId_ModelId.insert(lv->row(item), s->Id);
        }
    }
    lv->setUpdatesEnabled(true);
}

void TFrame_SelezionaUnaSpiaggiaDaElenco::Tocca(int a_row) {
    const auto it = FDict_RowId_ModelId.constFind(a_row);
    if (it == FDict_RowId_ModelId.constEnd() || !FOnSpiaggiaSelezionata) return;
    // Copied because the map may be refilled or cleared before the queued call runs.
    const QString id = it.value();
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            (void)TUIExceptionGuard::Esegui(u"Spiagge"_s, [&] {
                // Checked again, as PrimaDiChiamareFree may have removed the callback while the
                // call was waiting.
                if (FOnSpiaggiaSelezionata) FOnSpiaggiaSelezionata(id);
            });
        },
        Qt::QueuedConnection);
}

void TFrame_SelezionaUnaSpiaggiaDaElenco::PrimaDiChiamareFree() {
    FOnSpiaggiaSelezionata = nullptr;
    FDict_RowId_ModelId.clear();
    // Once detached, the former parent no longer deletes this widget, so the caller must.
    setParent(nullptr);
}
