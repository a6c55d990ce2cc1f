// What the drawing benches share: their environment, and a generated beach of sectors of 100
// spots (10 by 10, 2 m spots every 3 m), the umbrella sets in turn, a_perRiga sectors to a row.
#pragma once

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

// A new embedded database made from the schema in a_dir ("cx2.sdb"), opened as the process's own
// in place of any other; its file.
inline QString BenchBeach_DatabaseNuovo(const QTemporaryDir& a_dir) {
    TQBX_DbConnectionManager::DestroyInstance();
    const QString file = a_dir.filePath(QStringLiteral("cx2.sdb"));
    TQBX_DbLocalController::CreaDatabaseDaSchema(file);
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
        file, true, TQBX_DbLocalController::ParametriDiConnessione()));
    return file;
}

// Once per run of the benches: a GUI application (offscreen, unless one exists already, named
// a_nome), documents in a temporary folder, and the icon sets the program carries unpacked as
// at start.
inline void BenchBeach_PreparaAmbiente(const char* a_nome) {
    static const bool fatto = [a_nome] {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static QByteArray nome(a_nome);
            static char* argv[] = {nome.data(), nullptr};
            new QGuiApplication(argc, argv);
        }
        static QTemporaryDir docs;
        qputenv("CALVEXA_DOCUMENTS_DIR", docs.path().toUtf8());
        TCalvexaPathHelper::InizializzaUnit();
        if (!TCalvexaPathHelper::EstraiBundleDalleRisorse()) qFatal("bundle not unpacked");
        return true;
    }();
    (void)fatto;
}

template <typename PerCella>
void BenchBeach_RiempiSpiaggia(TSpiaggia* a_spiaggia, int a_posti, int a_perRiga, PerCella a_perCella) {
    a_spiaggia->Id = QStringLiteral("{BENCH}");
    const int settori = (a_posti + 99) / 100;
    int n = 0;
    for (int s = 0; s < settori; ++s) {
        auto settore = std::make_unique<TSettore>();
        settore->SettoreId = QStringLiteral("{S%1}").arg(s);
        settore->TipoCella = 11 + s % 9;
        const float ox = float(s % a_perRiga) * 32, oy = float(s / a_perRiga) * 32;
        for (int i = 0; i < 100 && n < a_posti; ++i, ++n) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = QStringLiteral("{C%1}").arg(n);
            c->Codice = QString::number(n + 1);
            c->Visibile = true;
            c->Layout_PosX = ox + float(i % 10) * 3;
            c->Layout_PosY = oy + float(i / 10) * 3 + 2;
            c->Layout_Larghezza = 2;
            c->Layout_Altezza = 2;
            a_perCella(*c, n);
            settore->Add(std::move(c));
        }
        a_spiaggia->Settori()->Add(std::move(settore));
    }
    a_spiaggia->Larghezza = float(a_perRiga) * 32;
    a_spiaggia->Altezza = float((settori + a_perRiga - 1) / a_perRiga) * 32 + 2;
}

// The four seasons of 2024 the pricing benches price against; the last one ends on
// a_codaUltimoGiorno of September.
// The scene of one bench program, made once on first use, after the environment (named a_nome).
template <class TScena>
TScena& BenchBeach_Scena(const char* a_nome) {
    static std::unique_ptr<TScena> s;
    if (!s) {
        BenchBeach_PreparaAmbiente(a_nome);
        s = std::make_unique<TScena>();
    }
    return *s;
}

inline std::shared_ptr<const TStagioni> BenchBeach_Stagioni2024(int a_codaUltimoGiorno) {
    auto list = std::make_shared<TStagioni>();
    const auto add = [&](const QString& a_id, const QString& a_nome, int a_m1, int a_d1, int a_m2, int a_d2) {
        auto s = std::make_unique<TStagione>();
        s->SetStagioneId(a_id);
        s->SetNome(a_nome);
        s->SetDataDa(DateTimeCore::EncodeDate(2024, a_m1, a_d1));
        s->SetDataA(DateTimeCore::EncodeDate(2024, a_m2, a_d2));
        (void)list->Add(std::move(s));
    };
    add(QStringLiteral("{B}"), QStringLiteral("Bassa"), 5, 1, 6, 30);
    add(QStringLiteral("{L}"), QStringLiteral("Luglio"), 7, 1, 7, 31);
    add(QStringLiteral("{A}"), QStringLiteral("Agosto"), 8, 1, 8, 31);
    add(QStringLiteral("{C}"), QStringLiteral("Coda"), 9, 1, 9, a_codaUltimoGiorno);
    return list;
}

// A booking not yet arrived, with its id, its stay and one spot (of a_spiaggia, when given) for the
// whole stay.
inline std::unique_ptr<TPrenotazione> BenchBeach_Prenotazione(const QString& a_id, TDateTime a_da, TDateTime a_a,
                                                              const QString& a_cella, const QString& a_spiaggia = QString()) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->ImpostaPermanenza(a_da, true, a_a, true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_cella;
    p->SpiaggiaId = a_spiaggia;
    p->DataDa = a_da;
    p->DataA = a_a;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

// The spots after a_cella in a_celle (its neighbours), for the same stay as the booking's first,
// until it holds a_posti: the desk's bookings take one to three.
inline void BenchBeach_PostiAccanto(TPrenotazione* a_b, const QStringList& a_celle, int a_cella, int a_posti) {
    const TPosizioneSullaSpiaggia* primo = a_b->PosizioniSullaSpiaggia()->ToArray().front();
    const QString spiaggia = primo->SpiaggiaId;
    const TDateTime da = primo->DataDa, a = primo->DataA;
    for (int k = 1; k < a_posti; ++k) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = a_celle[int((a_cella + k) % a_celle.size())];
        p->SpiaggiaId = spiaggia;
        p->DataDa = da;
        p->DataA = a;
        a_b->PosizioniSullaSpiaggia()->Add(std::move(p));
    }
}
