#pragma once
// A registry of values kept by widget (or any QObject) for the kit's keyboard road: an entry is
// forgotten when its object goes, so a key never reaches a widget that is no more. Main thread
// only; the registry must live as long as the application (a function's static).

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <utility>

struct TKitRegistro {
    TKitRegistro() = delete;

    // a_w's entry in a_registro set to a_valore.
    template <typename K, typename V>
    static void Registra(QHash<const K*, V>& a_registro, K* a_w, V a_valore) {
        if (!a_w) return;
        const K* chiave = a_w;
        if (!a_registro.contains(chiave))
            QObject::connect(a_w, &QObject::destroyed, qApp, [&a_registro, chiave] { a_registro.remove(chiave); });
        a_registro.insert(chiave, std::move(a_valore));
    }
};
