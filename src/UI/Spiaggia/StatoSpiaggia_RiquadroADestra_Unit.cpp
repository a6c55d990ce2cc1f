/*
 * Builds the window's right column and fills it from the selection: one spot gets its own page
 * over the observed period, none or several get the shared box. Riepiloghi_Aggiorna rebuilds the
 * topology and state summaries from what is in memory, then asks PrenotazioniCaricate for bookings
 * not yet in. Those are read on a pool thread and put in on the main thread, after which the
 * summaries, the page and the waiting callbacks run again. Shared data is reached in one lock
 * order: the shared result's use, the window's reading lock, the bookings lock. The flags and the
 * callback list have no lock and belong to the main thread.
 */
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"

#include <QApplication>
#include <QLabel>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "UI/Spiaggia/Frame_CelleSelezionate_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"

using namespace Qt::StringLiterals;

// The two summaries exist from the start, empty, so Riepiloghi_Aggiorna uses them without a null
// check.
TStatoSpiaggia_RiquadroADestra::TStatoSpiaggia_RiquadroADestra(IStatoSpiaggia_RiquadroADestra_Finestra& a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra),
      FDip(std::move(a_dip)),
      FCelleSelezionate_Topologia(std::make_unique<TInformazioniTopologia_PiuCelle>()),
      FCelleSelezionate_StatoPO(std::make_unique<TStatoPO_PiuCelle_UnGiorno>()) {}

TStatoSpiaggia_RiquadroADestra::~TStatoSpiaggia_RiquadroADestra() = default;

// Gives back the column's layout, so the caller can add to it. It must run before the methods that
// touch the widgets, which do not check for them.
QVBoxLayout* TStatoSpiaggia_RiquadroADestra::Crea() {
    QWidget* finestra = FFinestra.Finestra();
    lyStatoCella_Destra = new QWidget(finestra);
    // As wide as a booking's lines of the spot's page and the statistics' bars need, whole.
    lyStatoCella_Destra->setFixedWidth(kLarghezza);
    lyStatoCella_Destra->setAutoFillBackground(true);
    lyStatoCella_Destra->setObjectName(u"lyStatoCella_Destra"_s);
    lyStatoCella_Destra->setStyleSheet(u"#lyStatoCella_Destra{background:#F7F7F7;}"_s);
    auto* destra = new QVBoxLayout(lyStatoCella_Destra);
    destra->setContentsMargins(10, 10, 10, 0);
    // With no spot selected: the statistics and legend box; with several, their state and list;
    // with one, its summary.
    FRiquadroADestra = new TFrame_CelleSelezionate_RiquadroADestra(lyStatoCella_Destra);
    FRiquadroStat = FRiquadroADestra->StatELegenda();
    destra->addWidget(FRiquadroADestra, 1);
    txtStatoCella = new QLabel(lyStatoCella_Destra);
    txtStatoCella->setWordWrap(true);
    txtStatoCella->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    txtStatoCella->hide();
    destra->addWidget(txtStatoCella, 1);
    sbtnPrenota = new QToolButton(lyStatoCella_Destra);
    sbtnPrenota->setText(u"Prenota"_s);
    // Off until PulsantePrenota_Abilita turns it on.
    sbtnPrenota->setEnabled(false);
    destra->addWidget(sbtnPrenota, 0, Qt::AlignLeft);
    // The window is the connection's context, so the connection ends with it. The spot and the day
    // are read at the click, not now.
    QObject::connect(sbtnPrenota, &QToolButton::clicked, finestra, [this] {
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::
            Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi;
        m.FCellaId = FFinestra.CelleSelezionate_Ultima();
        m.FData = FFinestra.OsservatoDa();
        TMessageManager::DefaultManager().SendMessage(FFinestra.Finestra(), m);
    });
    return destra;
}

void TStatoSpiaggia_RiquadroADestra::PulsantePrenota_Abilita(bool a_abilitato) { sbtnPrenota->setEnabled(a_abilitato); }

// Shows what the summaries already hold, so Riepiloghi_Aggiorna goes first when the selection
// changed.
void TStatoSpiaggia_RiquadroADestra::Pagina() {
    const int n = FFinestra.CelleSelezionate_Count();
    // One spot: the window's page of that spot over the observed period; none or several: the box.
    const bool una = n == 1;
    FRiquadroADestra->setVisible(!una);
    txtStatoCella->setVisible(false);
    if (!una) FRiquadroADestra->Aggiorna(Topologia(), StatoPO());
    // Called for any count: with one spot it shows the page, otherwise it hides it.
    UnaCella_Aggiorna();
}

// With a beach on show a_stat must not be null: it is read without a check.
void TStatoSpiaggia_RiquadroADestra::Disegno_Aggiorna(const TSpiaggia_QuickStat_Class* a_stat, const TRisorseOccupateCount_Stat& a_risorse) {
    const TSpiaggia* spiaggia = FFinestra.Spiaggia();
    if (!spiaggia) return;
    // The free and busy counts of this drawing and the selection.
    const int liberi = a_stat->Liberi_Totale(), occupati = a_stat->Occupati_Totale();
    QString testo = QStringLiteral("<b>%1</b><br>Liberi: %2<br>Occupati: %3").arg(spiaggia->Nome.toHtmlEscaped()).arg(liberi).arg(occupati);
    const QStringList sel = FFinestra.CelleSelezionate();
    if (!sel.isEmpty()) {
        QStringList nomi;
        // The names follow the order of the selection; an id found in no sector of this beach adds
        // no name.
        for (const QString& id : sel)
            for (const auto& st : spiaggia->Settori()->ReadOnlyList())
                for (const auto& c : st->Celle()->List())
                    if (c->CellaId == id) nomi << c->GetDisplayText_CodiceSettore_e_NumeroNelSettore(spiaggia, st.get());
        testo += u"<br><br><b>Selezionati:</b> "_s + nomi.join(u", "_s).toHtmlEscaped();
    }
    txtStatoCella->setText(testo);
    FRiquadroADestra->AggiornaStats(a_stat, a_risorse);
}

// Drops empty ids, so a selection of "A1", "" and "B2" gives two.
QStringList TStatoSpiaggia_RiquadroADestra::IdsSelezionati() const {
    QStringList ids;
    for (const QString& id : FFinestra.CelleSelezionate())
        if (!id.isEmpty()) ids << id;
    return ids;
}

void TStatoSpiaggia_RiquadroADestra::StatoPO_Riempi(TStatoPO_PiuCelle_UnGiorno& a_stato, const QStringList& a_ids, bool a_conSpiaggia) const {
    const TTopologia* topologia = FFinestra.Selezione_Topologia();
    // Lock order: the shared result's use first, then the window's reading lock.
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[CREATE INFO]"_s);
    std::lock_guard<std::recursive_mutex> lk(*FFinestra.LetturaLock());
    TBeachView_ReadResult* res = uso.Result();
    // Without a good reading, a topology and a beach the state is emptied, so it does not go on
    // telling an older selection.
    if (res && res->FLetturaOK && res->StatoPerSelezione() && topologia && FFinestra.Spiaggia()) {
        // Taken last and held while the state is built from the reading.
        std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
        a_stato.Crea(a_ids, res->StatoPerSelezione(), topologia, a_conSpiaggia ? const_cast<TSpiaggia*>(FFinestra.Spiaggia()) : nullptr);
    } else {
        a_stato.Clear();
    }
}

// A new state at each call, owned by the caller and apart from FCelleSelezionate_StatoPO, which
// later updates refill.
std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> TStatoSpiaggia_RiquadroADestra::StatoPO_ConSpiaggia() const {
    auto stato = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    StatoPO_Riempi(*stato, IdsSelezionati(), true);
    return stato;
}

void TStatoSpiaggia_RiquadroADestra::Riepiloghi_Aggiorna() {
    const QStringList ids = IdsSelezionati();
    FCelleSelezionate_Topologia->Aggiorna(FFinestra.Selezione_Topologia(), ids);
    StatoPO_Riempi(*FCelleSelezionate_StatoPO, ids, false);
    // With what is in now; bookings still on the server come later and this runs again.
    if (!ids.isEmpty()) (void)PrenotazioniCaricate();
}

// True means there is nothing to wait for, and a_poi is not called: the caller goes on by itself.
// False means a read is under way and a_poi runs once it ends, even if some bookings failed.
bool TStatoSpiaggia_RiquadroADestra::PrenotazioniCaricate(std::function<void()> a_poi) {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread. CelleSelezionate_PrenotazioniCaricate"_s);
    // While the last read's outcome is being handled the selection works with what came.
    if (FPrenotazioniSelezione_Arrivate) return true;
    // One read at a time: a later caller only joins the wait, and spots selected meanwhile are
    // looked at when the read ends.
    if (FPrenotazioniSelezione_InLettura) {
        if (a_poi) FPrenotazioniSelezione_Poi.push_back(std::move(a_poi));
        return false;
    }
    const QStringList sel = FFinestra.CelleSelezionate();
    TLetturaStatoSpiaggiaNelPeriodo_Risultato::TDaCaricare mancanti;
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* lettura = nullptr;
    QString token;
    // The locks live only in this block, so they are free before the pool task starts.
    try {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] SelectionBookings"_s);
        std::lock_guard<std::recursive_mutex> lk(*FFinestra.LetturaLock());
        auto* res = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Valido());
        // Only a reading that came from the server's calculation is asked for missing bookings;
        // with another kind, or none, the selection works with what is there.
        if (!res || !res->Lettura() || !res->Lettura()->DeserializzatoDaCalcoloSulServer) return true;
        std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
        mancanti = res->Lettura()->PrenotazioniDaCaricare(sel);
        // Kept to recognise the reading later. The task must not look inside it, as a new reading
        // may have replaced it.
        lettura = res->Lettura();
        token = lettura->Token_ClientRequestRest;
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] SelectionBookings ERROR "_s + ExceptionMessageText(e));
        // After an error the caller goes on with what is in, instead of waiting for a read that
        // was not started.
        return true;
    }
    if (mancanti.Celle.isEmpty()) return true;
    if (a_poi) FPrenotazioniSelezione_Poi.push_back(std::move(a_poi));
    FPrenotazioniSelezione_InLettura = true;
    FFinestra.Log(QStringLiteral("[BeachView] SelectionBookings read %1 of %2 spots..").arg(mancanti.PrenotazioniId.size()).arg(mancanti.Celle.size()));
    // Read on a pool task with no lock held; put in on the main thread in one short step.
    const auto leggi = FDip.LeggiPrenotazioneCopia;
    const auto log = FDip.Log;
    const std::weak_ptr<bool> vivo = FFinestra.Vivo();
    QThreadPool::globalInstance()->start([this, vivo, leggi, log, mancanti, lettura, token] {
        // Shared because the lambda queued below captures by copy, and a vector of unique_ptr
        // cannot be copied.
        auto copie = std::make_shared<std::vector<std::unique_ptr<TPrenotazione>>>();
        bool tutte = true;
        for (const QString& id : mancanti.PrenotazioniId) {
            QString errore;
            std::unique_ptr<TPrenotazione> b;
            try {
                // With no read function the booking stays null and counts as failed, like a read
                // that threw.
                if (leggi) b = leggi(id, errore);
            } catch (const std::exception& e) {
                errore = ExceptionMessageText(e);
            }
            if (b) {
                copie->push_back(std::move(b));
            } else {
                // One failure does not stop the others: with 3 of 4 read, the 3 are still put in.
                tutte = false;
                if (log) log(QStringLiteral("[BeachView] SelectionBookings ERROR %1 %2").arg(id, errore));
            }
        }
        // Queued on qApp, so this part runs on the main thread, where the flags and widgets may be
        // touched.
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, mancanti, lettura, token, copie, tutte] {
                auto v = vivo.lock();
                // Before any use of this object: if the window went while the task ran, the copies
                // are simply dropped.
                if (!v || !*v) return;
                try {
                    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] SelectionBookings"_s);
                    std::lock_guard<std::recursive_mutex> lk(*FFinestra.LetturaLock());
                    // Only into the reading they were read for: a newer one starts with none in.
                    auto* res = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Valido());
                    // The pointer is compared first, so the token is read only from a reading that
                    // is still there; the token then tells apart a new one at the same address. If
                    // a booking failed, the copies go in with an empty list of spots.
                    if (res && res->Lettura() == lettura && lettura->Token_ClientRequestRest == token)
                        (void)res->MettiPrenotazioniCaricate(tutte ? mancanti.Celle : QStringList(), std::move(*copie));
                } catch (const std::exception& e) {
                    FFinestra.Log(u"[BeachView] SelectionBookings ERROR "_s + ExceptionMessageText(e));
                }
                copie->clear();
                // By now the locks are released, and the updates below take them anew. The two
                // flags change together: no read is running, but its outcome is still being
                // handled.
                FPrenotazioniSelezione_InLettura = false;
                FPrenotazioniSelezione_Arrivate = true;
                std::vector<std::function<void()>> poi;
                // Emptied before the calls, so each callback runs once for the read it waited for.
                poi.swap(FPrenotazioniSelezione_Poi);
                try {
                    Riepiloghi_Aggiorna();
                    Pagina();
                    // An open callout was made with what was in before: it tells the bookings now.
                    FFinestra.CelleSelezionate_PrenotazioniArrivate();
                    for (auto& f : poi)
                        if (f) f();
                } catch (const std::exception& e) {
                    // An exception in an update or a callback skips those after it, but the lines
                    // below still run.
                    FFinestra.Messaggio(ExceptionMessageText(e));
                }
                // Must come before the check below, or PrenotazioniCaricate would return at its
                // first test and read nothing.
                FPrenotazioniSelezione_Arrivate = false;
                // The selection may have moved on to other spots meanwhile (spots whose read just
                // failed are tried again only with those, so a server that is down is not asked
                // over and over).
                const QStringList ora = FFinestra.CelleSelezionate();
                // After a read for A and B, a selection of B and C starts a new one because of C;
                // A alone does not.
                if (std::any_of(ora.begin(), ora.end(), [&](const QString& c) { return !c.isEmpty() && !mancanti.Celle.contains(c); }))
                    (void)PrenotazioniCaricate();
            },
            Qt::QueuedConnection);
    });
    return false;
}

void TStatoSpiaggia_RiquadroADestra::UnaCella_Aggiorna() {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread."_s);
    const int n = FFinestra.CelleSelezionate_Count();
    if (n != 1) {
        if (FView_UnaCella_UnGiorno) FView_UnaCella_UnGiorno->hide();
        return;
    }
    // Made when first needed and placed right after the box, so the two take the same place in the
    // column; Pagina hides one when the other shows.
    if (!FView_UnaCella_UnGiorno) {
        FView_UnaCella_UnGiorno = new TFrame_StatoCella_GiornoOPorzione(lyStatoCella_Destra);
        FView_UnaCella_UnGiorno->ImpostaBordiArrotondati(false);
        if (auto* l = qobject_cast<QVBoxLayout*>(lyStatoCella_Destra->layout()))
            l->insertWidget(l->indexOf(FRiquadroADestra) + 1, FView_UnaCella_UnGiorno, 1);
    }
    FView_UnaCella_UnGiorno->SetPulsanteChiudiVisibile(false);
    // The spot over the observed day, half day or period (the selection's state covers the whole
    // reading, a season maybe): its bookings there, and the day a free row would book.
    const TTopologia* topologia = FFinestra.Selezione_Topologia();
    const QString spiaggiaId = FFinestra.SpiaggiaId();
    // Looked up in the topology by id, and null when there is no topology, no beach list or no id;
    // the page then stays as it is.
    TSpiaggia* spiaggia = topologia && topologia->Spiagge() && !spiaggiaId.isEmpty() ? topologia->Spiagge()->Find(spiaggiaId) : nullptr;
    // Taken before the locks: this call may also refresh the top bar.
    const std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> stato;
    if (spiaggia && periodo) {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] OneSpotPage"_s);
        std::lock_guard<std::recursive_mutex> lk(*FFinestra.LetturaLock());
        if (TBeachView_ReadResult* res = uso.Valido()) {
            std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
            // The state is built under the bookings lock, from the first selected id; value(0)
            // gives an empty string, not a crash, on an empty list.
            stato = TStatoPO_UnaCella_PiuGiorni::CreaStato(periodo.get(), FFinestra.CelleSelezionate().value(0), res->Bookings(), spiaggia,
                                                           QString(), QString());
        }
    }
    // Without the spot's state the page shows what it showed.
    if (!stato) return;
    // Kept as a member because the page is handed a plain pointer to it.
    FUnaCella_Stato = std::move(stato);
    FView_UnaCella_UnGiorno->Aggiorna(FUnaCella_Stato.get(), FUnaCella_Stato->Spiaggia());
    FView_UnaCella_UnGiorno->show();
}
