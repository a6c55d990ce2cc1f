#pragma once
// A settings file that does not read whole (it does not parse, it is empty, or a value lies
// outside what its screen offers): kept as "<file>.bak" (CopiaDiRiserva_Unit.h) before anything
// is written over it, and the operator told which file, why, and what the program does instead.

#include <QString>
#include <cstddef>

struct TFileDanneggiato_Copia {
    bool Conservato = false;
    QString Testo;  // "<what> "<file>" non si legge: <why>. Il file è stato conservato come "<bak>"."
    size_t Impronta = 0;  // of the damaged bytes: the same damage is told once in a run
};

struct TFileDanneggiato {
    TFileDanneggiato() = delete;
    // The text of a settings file, after an optional UTF-8 byte-order mark. False with a_motivo
    // when it cannot be read; true with a_motivo "il file è vuoto" for an empty one (blank, "{}",
    // "null"): no writer of ours leaves it so, a write that did not end does.
    [[nodiscard]] static bool LeggiTesto(const QString& a_path, QString& a_testo, QString& a_motivo);
    // Keeps the copy and gives the operator's text naming the file, the reason (a_motivo) and
    // the copy, or why no copy could be made. a_cosa starts the sentence ("La configurazione di
    // stampa della ricevuta"); a_poi ends the one about the copy (CopiaDiRiserva_Frase).
    static TFileDanneggiato_Copia Conserva(const QString& a_cosa, const QString& a_path, const QString& a_motivo,
                                           const QString& a_poi = QString());
    // Logs a_testo under a_tag and shows it to the operator from any thread: once in the run for
    // a damage that stays in the file (it is read again at every use), every time with
    // a_ogniVolta (the file was replaced, so a new damage is a new event).
    static void Dichiara(const QString& a_tag, const TFileDanneggiato_Copia& a_copia, const QString& a_testo, bool a_ogniVolta = false);
};
