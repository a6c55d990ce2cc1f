#pragma once
// The demo beach's morning shared by the beach window tests.

#include <QLocale>
#include "Foundation/DateTimeCore_Unit.h"
#include <QStringList>

#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace spiaggia_demo_test {

// Half past ten on a_oggi, Italian settings, the area icons in the bundle and no reading left over
// by an earlier test. False when the icons cannot be copied.
[[nodiscard]] inline bool PreparaMattina(TDateTime a_oggi) {
    calvexa_test::EnsureApp();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TClock::SetFixedNow(a_oggi + 10.5 / 24);
    if (!topologia_test::CopiaDalBundleSorgenti(QStringLiteral("Immagini/IconeArea"), TCalvexaPathHelper::GetFolder_Bundle()))
        return false;
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
    return true;
}

// The visible spots of the first beach, in their sectors' order.
inline QStringList PostiVisibili(const TTopologia& a_topologia) {
    QStringList r;
    const TSpiaggia* s = a_topologia.Spiagge()->List().front().get();
    for (const auto& st : s->Settori()->ReadOnlyList())
        for (const auto& c : st->Celle()->List())
            if (c->Visibile) r << c->CellaId;
    return r;
}

}  // namespace spiaggia_demo_test
