#include "Tableau/Frame_Tableau_CercaPosto_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "Base/TCalvexa_Dati_Unit.h"
#include "Catalogo/Calvexa_Pacchetti_Unit.h"
#include "DialogService_Unit.h"
#include "Elenchi/Tableau_Genera_Unit.h"
#include "Format_Unit.h"
#include "Topologia/TIconeAreaHelper_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Tabeau_CercaPosto::TFrame_Tabeau_CercaPosto(QWidget* a_parent) : QWidget(a_parent) {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"rToolbarTop"_s);
    bar->setStyleSheet(u"#rToolbarTop { background: #1F52A1; } #rToolbarTop QLabel { color: white; font-weight: bold; }"_s);
    auto* barLayout = new QHBoxLayout(bar);
    sbtnToolbarTopSelect = new QPushButton(u"Visualizza il posto nel Tableau"_s, bar);
    sbtnToolbarTopSelect->setToolTip(u"Chiude questa finestra e visualizza nel Tableau il posto selezionato"_s);
    sbtnToolbarTop_Close = new QPushButton(u"Chiudi"_s, bar);
    sbtnToolbarTop_Close->setToolTip(u"Chiude questa finestra"_s);
    auto* title = new QLabel(u"CERCA POSTO"_s, bar);
    title->setAlignment(Qt::AlignCenter);
    barLayout->addWidget(sbtnToolbarTopSelect);
    barLayout->addWidget(title, 1);
    barLayout->addWidget(sbtnToolbarTop_Close);
    layout->addWidget(bar);
    auto* info = new QLabel(u"1) Cerca il posto desiderato digitando il codice\n"_s +
                                Format(u"2) Tocca il pulsante [%s] posto in alto per chiudere questa finestra e visualizzare il posto nel Tableau"_s,
                                       {sbtnToolbarTopSelect->text()}),
                            this);
    info->setWordWrap(true);
    layout->addWidget(info);
    edtSearch = new QLineEdit(this);
    edtSearch->setPlaceholderText(u"Cerca"_s);
    layout->addWidget(edtSearch);
    lvPostiLiberi = new QListWidget(this);
    layout->addWidget(lvPostiLiberi, 1);
    txtStatoDelPosto = new QLabel(this);
    txtStatoDelPosto->setWordWrap(true);
    txtStatoDelPosto->setMinimumHeight(44);
    layout->addWidget(txtStatoDelPosto);
    resize(650, 500);

    connect(edtSearch, &QLineEdit::textChanged, this, [this](const QString& a_text) {
        for (int i = 0; i < lvPostiLiberi->count(); ++i) {
            QListWidgetItem* item = lvPostiLiberi->item(i);
            item->setHidden(!a_text.isEmpty() && !item->text().contains(a_text, Qt::CaseInsensitive));
        }
        txtStatoDelPosto->clear();  // the selection stays
    });
    connect(lvPostiLiberi, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) {
        FSelectedCellId = a_item ? a_item->data(Qt::UserRole).toString() : QString();
        txtStatoDelPosto->setText(FSelectedCellId.isEmpty() ? QString()
                                                            : u"Stato del posto \n"_s + a_item->text().section(u'\n', 0, 0));
    });
    connect(sbtnToolbarTopSelect, &QPushButton::clicked, this, [this] {
        if (FSelectedCellId.isEmpty()) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Seleziona un rigo."_s);
            return;
        }
        Return(FSelectedCellId);
    });
    connect(sbtnToolbarTop_Close, &QPushButton::clicked, this, [this] { Return(QString()); });
}

TFrame_Tabeau_CercaPosto::~TFrame_Tabeau_CercaPosto() { FOnCloseProc = nullptr; }

QString TFrame_Tabeau_CercaPosto::RowText(const QString& a_code, int32_t a_row, int32_t a_kind) {
    return Format(u"%s @%d (%s)"_s, {a_code, a_row, TIconeAreaHelper::Insieme_to_TipoDisplayText(a_kind)});
}

QString TFrame_Tabeau_CercaPosto::RowDetail(const QString& a_packageId, const TElencoDi_Pacchetto* a_packages) {
    if (a_packageId.isEmpty()) return u"(Pacchetto predefinito non impostato)"_s;
    const TPacchetto* p = a_packages ? a_packages->Find(a_packageId) : nullptr;
    return p ? p->Nome() : u"(Pacchetto predefinito non trovato!)"_s;
}

void TFrame_Tabeau_CercaPosto::Clear() {
    lvPostiLiberi->clear();
    txtStatoDelPosto->clear();
    FSelectedCellId.clear();
}

void TFrame_Tabeau_CercaPosto::Aggiorna(const QString& a_spiaggiaId) {
    const auto dati = TCalvexa_TieniDati::Dati();
    const TSpiaggia* beach = dati && dati->Topologia ? dati->Topologia->Spiagge()->Find(a_spiaggiaId) : nullptr;
    Aggiorna(beach, dati ? dati->Pacchetti.get() : nullptr);
    FSpiaggiaId = a_spiaggiaId;
}

void TFrame_Tabeau_CercaPosto::Aggiorna(const TSpiaggia* a_beach, const TElencoDi_Pacchetto* a_packages) {
    FOnCloseProc_TimerExecuting = false;
    Clear();
    edtSearch->clear();
    if (!a_beach) return;
    FSpiaggiaId = a_beach->Id;
    for (const TCellaNelSettore* spot : a_beach->GeneraArrayCelle_Visibili_OrdinatePerXY()) {
        if (!spot || TTableau_GeneraJSON::EscludiDalTableau(spot->TipoCella)) continue;
        auto* item = new QListWidgetItem(RowText(spot->Codice, spot->FilaPerListino, spot->TipoCella) + u"\n"_s +
                                             RowDetail(spot->PacchettoPredefinitoId, a_packages),
                                         lvPostiLiberi);
        item->setData(Qt::UserRole, spot->CellaId);
    }
    edtSearch->setFocus();
}

void TFrame_Tabeau_CercaPosto::Return(const QString& a_value) {
    if (FOnCloseProc_TimerExecuting) return;
    FOnCloseProc_TimerExecuting = true;
    QTimer::singleShot(60, this, [this, a_value] {
        txtStatoDelPosto->clear();
        FOnCloseProc_TimerExecuting = false;
        if (FOnCloseProc) FOnCloseProc(a_value);
    });
}
