/*
 * Computes zoom steps, viewport positions and the tap test as pure functions, and keeps one
 * process-wide copy of the beach options behind a mutex. Options go in and come out as deep
 * clones, so no caller shares an object with the stored copy.
 */
#include "Modelli/Disegno/Layout_Disegno_Regole_Unit.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"

namespace Layout_Disegno_Regole_Unit {
namespace {
std::mutex& CopiaLock() {
    static std::mutex m;
    return m;
}
std::unique_ptr<TBeachView_Options_Cfg_Item>& Copia() {
    static std::unique_ptr<TBeachView_Options_Cfg_Item> c;
    return c;
}
}  // namespace
}  // namespace Layout_Disegno_Regole_Unit

double TLayoutDisegno_Zoom::Step(double a_zoom, bool a_piu) {
    const double z = a_zoom + (a_piu ? kStep : -kStep);
    // Ten steps of 0.1 do not add up to 1 exactly: keep the value on the tenths' grid.
    const double r = std::nearbyint(z * 10000.0) / 10000.0;
    // Stepping up from 2.0 gives 2.1, which is cut back to 2.0. Rounding is to four decimals, so
    // 0.25 steps to 0.35.
    return std::clamp(r, kMin, kMax);
}

QPointF TLayoutDisegno_Zoom::ViewportAfterZoom(QPointF a_vp, double a_z0, double a_z, double a_w, double a_h) {
    if (a_z0 <= 0 || a_z <= 0) return a_vp;
    // Example: from zoom 1 to 2 with x 0 and width 400, f is 0.25 and k is 2, so x becomes 200.
    // Content point 200 was at the centre and still is.
    const double f = (a_z - a_z0) / (2 * a_z);
    const double k = a_z / a_z0;
    return QPointF(k * (a_vp.x() + a_w * f), k * (a_vp.y() + a_h * f));
}

QPointF TLayoutDisegno_Zoom::RoundToDevicePixels(QPointF a_p, double a_deviceScale) {
    const double s = a_deviceScale > 0 ? a_deviceScale : 1.0;
    return QPointF(std::nearbyint(a_p.x() * s) / s, std::nearbyint(a_p.y() * s) / s);
}

bool TLayoutDisegno_Tap::IsTap(QPointF a_press, QPointF a_release) {
    return QLineF(a_press, a_release).length() <= kMaxDistanza;
}

void TLayoutDisegno_OpzioniSalvate::BeachViewOptions_SaveCopy(const TBeachView_Options_Cfg_Item* a_item) {
    // Cloned before the lock is taken, so the lock is held briefly and a clone that throws leaves
    // the old copy in place.
    std::unique_ptr<TBeachView_Options_Cfg_Item> nuova = a_item ? a_item->DeepClone() : nullptr;
    std::lock_guard lock(Layout_Disegno_Regole_Unit::CopiaLock());
    Layout_Disegno_Regole_Unit::Copia() = std::move(nuova);
}

void TLayoutDisegno_OpzioniSalvate::BeachViewOptions_ClearSavedCopy() { BeachViewOptions_SaveCopy(nullptr); }

std::unique_ptr<TBeachView_Options_Cfg_Item> TLayoutDisegno_OpzioniSalvate::GetCopy() {
    std::lock_guard lock(Layout_Disegno_Regole_Unit::CopiaLock());
    const auto& c = Layout_Disegno_Regole_Unit::Copia();
    // Cloned under the lock, since another thread could otherwise replace and destroy the copy
    // halfway through.
    return c ? c->DeepClone() : nullptr;
}
