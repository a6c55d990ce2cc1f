#pragma once
// The booking pickers' tests: a project of one beach with spots A1 and A2, bookings of spot A1,
// and the selection state of the spots as the beach window hands it over a period.

#include <QLocale>
#include <QString>
#include <QWidget>
#include <memory>

#include "../../core/Data/BookingDbTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"

namespace scelte_prenotazione_test {

inline const QString kA1 = QStringLiteral("{C1}");
inline const QString kA2 = QStringLiteral("{C2}");

// Beach {S1} with spots A1 and A2 (umbrellas, price-list row 1), made the project's topology.
inline const TTopologia* InstallaTopologia() {
    auto t = std::make_unique<TTopologia>();
    auto s = std::make_unique<TSpiaggia>();
    s->Id = QStringLiteral("{S1}");
    s->Codice = QStringLiteral("L");
    s->Nome = QStringLiteral("Lido");
    auto st = std::make_unique<TSettore>();
    st->SettoreId = QStringLiteral("{S1}-A");
    st->SettoreCodice = QStringLiteral("A");
    st->TipoCella = 11;
    int n = 0;
    for (const QString& id : {kA1, kA2}) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = id;
        c->Codice = QStringLiteral("A%1").arg(++n);
        c->Numero = n;
        c->NumeroNelSettore = n;
        c->FilaPerListino = 1;
        c->TipoCella = 11;
        c->Visibile = true;
        st->Add(std::move(c));
    }
    s->Settori()->Add(std::move(st));
    (void)t->Spiagge()->Add(std::move(s));
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(t));
    return TCalvexa::Instance().GetTopologia();
}

inline std::unique_ptr<TPrenotazione> PO(const QString& a_id, TDateTime a_da, TDateTime a_a, const QString& a_cella = kA1) {
    auto b = booking_db_test::Booking(a_id, a_da, a_a, a_cella, QStringLiteral("Ospite ") + a_id);
    b->Id = a_id;
    return b;
}

// The selection's state as the window hands it: the spots' own states over a period.
class TStatoFinto final : public IStatoSpiaggia_PerSelezione {
public:
    TStatoFinto(const TElencoDi_Prenotazione* a_l, TDateTime a_da, TDateTime a_a) : FList(a_l), FPeriodo(a_da, true, a_a, true) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return &FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return FList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_spiaggia,
                                                                            const QString&) const override {
        return TStatoPO_UnaCella_PiuGiorni::CreaStato(&FPeriodo, a_cellaId, FList, a_spiaggia, QString(), QString());
    }
    const TPeriodoDiOsservazione_PiuGiorni& Periodo() const { return FPeriodo; }

private:
    const TElencoDi_Prenotazione* FList;
    TPeriodoDiOsservazione_PiuGiorni FPeriodo;
};

// The spots' topology entries and their state over da..a, the current spot the first.
struct TSelezione {
    TSelezione(const TTopologia* a_t, const TElencoDi_Prenotazione* a_l, const QStringList& a_celle, TDateTime a_da, TDateTime a_a)
        : Finto(a_l, a_da, a_a) {
        // The day-by-day state reads the bookings' copies as the beach view hands them.
        TStatoPO_UnaCella_PiuGiorni::SetBeachViewBookingCopyProvider([a_l](const QString& a_id) -> std::unique_ptr<TPrenotazione> {
            const TPrenotazione* p = a_l->Find(a_id);
            return p ? p->DeepClone() : nullptr;
        });
        Topologia.AddArray(a_t, a_celle);
        Stato.Crea(a_celle, &Finto, a_t, nullptr);
        Stato.SetCellaCorrenteId(a_celle.value(0));
    }
    ~TSelezione() { TStatoPO_UnaCella_PiuGiorni::SetBeachViewBookingCopyProvider(nullptr); }
    TStatoFinto Finto;
    TInformazioniTopologia_PiuCelle Topologia;
    TStatoPO_PiuCelle_UnGiorno Stato;
};

// With CALVEXA_SCREENSHOT_DIR set, the widget as the operator sees it.
inline void Foto(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + QStringLiteral("/") + a_nome + QStringLiteral(".png"));
}

}  // namespace scelte_prenotazione_test
