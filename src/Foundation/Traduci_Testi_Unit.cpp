// The user-interface texts by id, 1 to 2911, as constant data: TTraduci::Id indexes it directly.
// Entry 0 and the entries past the end do not exist for callers; TTraduci answers the empty text.
// Texts 1132, 1143 and 2862 end in the makers' addresses, which are settings: the table holds the
// fixed part (1143 has none) and TTraduci appends the configured address.
// Each entry carries its length in UTF-16 code units, so a lookup wraps the literal without copying.

#include "Foundation/Traduci_Testi_Unit.h"

#include <cstddef>

namespace Traduci_Testi {

namespace {
// Turns one string literal into a table entry while compiling. The array reference lets N be
// deduced from the literal, terminator included, so nobody counts characters by hand and a changed
// text gets its new length by itself. Being consteval, it leaves no call for run time, which is
// what allows kTesti to be constinit. The entry is built from the literal's own array, which lives
// as long as the program. Only char16_t arrays match, so the u prefix is required. The id is not
// passed in: it is the entry's position in kTesti, so inserting or dropping a line shifts every
// later id.
template <std::size_t N>
consteval TTesto T(const char16_t (&a_testo)[N]) {
    // N counts the closing null, so one is taken off: u"Salva" has N = 6 and gets length 5, u"€"
    // has N = 2 and gets 1, and u"" has N = 1 and gets 0, which makes an empty entry a valid
    // pointer with length zero rather than a null one. Escapes count as what they produce: \" and
    // \r are one unit each, while \\n is two, a backslash and an n. Placeholders such as %s or %d
    // count as the characters written here, not as the text that later replaces them.
    return TTesto{a_testo, static_cast<int>(N - 1)};
}
}  // namespace

// clang-format off
constinit const TTesto kTesti[kNumeroTesti + 1] = {
    T(u""),  // 0: not a text id
    T(u"Azienda"),  // 1
    T(u"Salva"),  // 2
    T(u"Descrizione"),  // 3
    T(u"Usato per personalizzare i testi di cortesia, ad esempio la conferma della prenotazione."),  // 4
    T(u"Nome breve"),  // 5
    T(u"Nome breve"),  // 6
    T(u"Motto"),  // 7
    T(u"Immagine"),  // 8
    T(u"Tocca per modificare"),  // 9
    T(u"Nome del lido"),  // 10
    T(u"Nome del lido"),  // 11
    T(u"Nome del lido (seconda riga)"),  // 12
    T(u"Indirizzo e orari di ingresso per il pubblico"),  // 13
    T(u"Indirizzo"),  // 14
    T(u"Indirizzo (seconda riga)"),  // 15
    T(u"Recapiti per il pubblico"),  // 16
    T(u"Telefono"),  // 17
    T(u"EMail"),  // 18
    T(u"Sito web"),  // 19
    T(u"Social per il pubblico"),  // 20
    T(u"Ad esempio, Twitter o facebook"),  // 21
    T(u""),  // 22
    T(u"Azienda"),  // 23
    T(u"Ragione sociale"),  // 24
    T(u"Ragione sociale"),  // 25
    T(u"Ragione sociale (seconda riga)"),  // 26
    T(u"Partita IVA"),  // 27
    T(u"Partita IVA"),  // 28
    T(u"Partita IVA UE"),  // 29
    T(u"Indirizzo"),  // 30
    T(u"Indirizzo"),  // 31
    T(u"Indirizzo (Seconda riga)"),  // 32
    T(u"Recapiti"),  // 33
    T(u"Telefono"),  // 34
    T(u"EMail"),  // 35
    T(u"Sito web"),  // 36
    T(u"Errore: Impossibile salvare i dati."),  // 37
    T(u"Chiudi"),  // 38
    T(u"Posto, Ospite, Targa, ..."),  // 39
    T(u"Cerca"),  // 40
    T(u"Attesi"),  // 41
    T(u"In uscita"),  // 42
    T(u"Mattina"),  // 43
    T(u"Pomeriggio"),  // 44
    T(u"Tutti"),  // 45
    T(u"Nessuna convenzione"),  // 46
    T(u"Non specificato"),  // 47
    T(u"Mattina"),  // 48
    T(u"Pomeriggio"),  // 49
    T(u"Giorno intero"),  // 50
    T(u"2 o più giorni"),  // 51
    T(u"mattina"),  // 52
    T(u"pomeriggio"),  // 53
    T(u""),  // 54
    T(u"Indietro"),  // 55
    T(u"Annulla"),  // 56
    T(u"Indietro"),  // 57
    T(u"Annulla"),  // 58
    T(u"Seleziona immagine"),  // 59
    T(u"Rimuovi"),  // 60
    T(u"Immagine presente"),  // 61
    T(u"File presente"),  // 62
    T(u"File non presente!"),  // 63
    T(u"Errore di lettura del file!"),  // 64
    T(u"Si desidera eliminare l'immagine ?"),  // 65
    T(u"Si desidera rimuovere il colore ?"),  // 66
    T(u"Colore: %s"),  // 67
    T(u"Immagine o colore"),  // 68
    T(u"Seleziona colore"),  // 69
    T(u"Da"),  // 70
    T(u"A"),  // 71
    T(u"Non specificato"),  // 72
    T(u"Intera stagione"),  // 73
    T(u"Periodo da a"),  // 74
    T(u"Oggi"),  // 75
    T(u"Domani"),  // 76
    T(u"Dopodomani"),  // 77
    T(u"Ieri"),  // 78
    T(u"Ultima settimana"),  // 79
    T(u"Ultime 2 settimane"),  // 80
    T(u"Ultime 3 settimane"),  // 81
    T(u"Ultime 4 settimane"),  // 82
    T(u"Indietro"),  // 83
    T(u"Elemento senza nome"),  // 84
    T(u"Senza nome"),  // 85
    T(u"Si desidera eliminare l'elemento \"%s\" ?"),  // 86
    T(u"Si desidera eliminare i %d elementi selezionati ?"),  // 87
    T(u"Nessun errore."),  // 88
    T(u"Non è possibile salvare la scheda:"),  // 89
    T(u"Per salvare risolvere i seguenti errori:"),  // 90
    T(u"Salva"),  // 91
    T(u"Annulla"),  // 92
    T(u"Convenzione"),  // 93
    T(u"Digitare il nome"),  // 94
    T(u"Sconti applicati"),  // 95
    T(u"Telefono"),  // 96
    T(u"email"),  // 97
    T(u"Modello assente"),  // 98
    T(u"Il nome della convenzione è obbligatorio"),  // 99
    T(u"Il nome della convenzione è già utilizzato."),  // 100
    T(u"La data finale è precedente la data iniziale."),  // 101
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 102
    T(u"Convenzioni"),  // 103
    T(u"Senza nome"),  // 104
    T(u"IN CORSO  |  Date assenti."),  // 105
    T(u"IN CORSO"),  // 106
    T(u"SCADUTA"),  // 107
    T(u"A PARTIRE DA"),  // 108
    T(u"Chiudi"),  // 109
    T(u"Riepilogo"),  // 110
    T(u"Avvia"),  // 111
    T(u"Indietro"),  // 112
    T(u"Risultati"),  // 113
    T(u"Non sono presenti risultati nel periodo osservato."),  // 114
    T(u"Indietro"),  // 115
    T(u"Scheda"),  // 116
    T(u"%d) Adulti: %d, Minori: %d, Giorni: %f"),  // 117
    T(u"Nome"),  // 118
    T(u"Stato temporale"),  // 119
    T(u"Telefono"),  // 120
    T(u"EMail"),  // 121
    T(u"Totale prenotazioni"),  // 122
    T(u"Numero di adulti"),  // 123
    T(u"Numero di minori"),  // 124
    T(u"Numero equivalente di giorni"),  // 125
    T(u"Convenzione"),  // 126
    T(u"Riepilogo utilizzo"),  // 127
    T(u"IN CORSO"),  // 128
    T(u"CONCLUSA"),  // 129
    T(u"A PARTIRE DA"),  // 130
    T(u"Fila %d, Posto %d nella fila"),  // 131
    T(u"senza nome"),  // 132
    T(u" Codice: %s"),  // 133
    T(u", vuota."),  // 134
    T(u", Spazi: %d."),  // 135
    T(u"-senza codice-"),  // 136
    T(u"Si desidera eliminare l'elemento \"%s\" ?"),  // 137
    T(u"Si desidera eliminare %d elementi ?"),  // 138
    T(u"VUOTO"),  // 139
    T(u"1 gruppo"),  // 140
    T(u"%d gruppi"),  // 141
    T(u"1 posto"),  // 142
    T(u"%d posti"),  // 143
    T(u"Indietro"),  // 144
    T(u"Scheda cella"),  // 145
    T(u"Visibile"),  // 146
    T(u"Non visibile"),  // 147
    T(u"Posizione nel gruppo ..."),  // 148
    T(u"Numero:"),  // 149
    T(u"Fila:"),  // 150
    T(u"Posto nella fila:"),  // 151
    T(u"Posizione nella spiaggia ..."),  // 152
    T(u"Numero assoluto:"),  // 153
    T(u"Modello assente."),  // 154
    T(u"\"Numero nel gruppo \" non è valido."),  // 155
    T(u"\"Fila \" non è valido."),  // 156
    T(u"\"Numero nella fila \" non è valido."),  // 157
    T(u"Colore"),  // 158
    T(u"Codice"),  // 159
    T(u"Nome"),  // 160
    T(u"Selezionare il colore del gruppo."),  // 161
    T(u"Colore non utilizzabile. Selezionare il colore del gruppo."),  // 162
    T(u"Il codice del gruppo è già utilizzato."),  // 163
    T(u"Il nome del gruppo è già utilizzato."),  // 164
    T(u"Il codice del gruppo non è valido."),  // 165
    T(u"Il nome del gruppo non è valido."),  // 166
    T(u"File"),  // 167
    T(u"Posti per fila"),  // 168
    T(u"Crea"),  // 169
    T(u"%d posti in totale"),  // 170
    T(u"Digitare il numero di righe e colonne"),  // 171
    T(u"Quando si modifica il layout, vengono perse le prenotazioni."),  // 172
    T(u"Dimensione totale del gruppo"),  // 173
    T(u"Larghezza"),  // 174
    T(u"Altezza"),  // 175
    T(u"Spazio disponibile per ciascun posto"),  // 176
    T(u"Larghezza"),  // 177
    T(u"Altezza"),  // 178
    T(u"Spazio tra le file"),  // 179
    T(u"Spazio tra le colonne"),  // 180
    T(u"Sposta"),  // 181
    T(u"Posizione in metri"),  // 182
    T(u"Spiaggia"),  // 183
    T(u"Gruppo"),  // 184
    T(u"Identificazione del gruppo"),  // 185
    T(u"Comandi"),  // 186
    T(u"Identificazione"),  // 187
    T(u"Disposizione"),  // 188
    T(u"Posizione"),  // 189
    T(u"Numerazione"),  // 190
    T(u"Posti"),  // 191
    T(u"Identificazione"),  // 192
    T(u"Disposizione dei posti"),  // 193
    T(u"1 fila"),  // 194
    T(u"%d file"),  // 195
    T(u"1 posto per fila"),  // 196
    T(u"%d posti per fila"),  // 197
    T(u"Crea il layout!"),  // 198
    T(u"Layout assente"),  // 199
    T(u"Posizione nella spiaggia"),  // 200
    T(u"O: %f m  V: %f m"),  // 201
    T(u"Caratteristiche dei posti"),  // 202
    T(u"Vuoto"),  // 203
    T(u"1 posto in totale"),  // 204
    T(u"%d posti in totale"),  // 205
    T(u"Numerazione assente"),  // 206
    T(u"Numerati da %d a %d"),  // 207
    T(u"Spiaggia"),  // 208
    T(u"Identificazione"),  // 209
    T(u"Codice"),  // 210
    T(u"Digitare il codice"),  // 211
    T(u"Nome"),  // 212
    T(u"Digitare il nome"),  // 213
    T(u"Modello assente"),  // 214
    T(u"Il codice è obbligatorio."),  // 215
    T(u"Il codice non può iniziare o terminare con il carattere spazio."),  // 216
    T(u"Il codice è già utilizzato."),  // 217
    T(u"Il nome è obbligatorio."),  // 218
    T(u"Il nome non può iniziare o terminare con il carattere spazio."),  // 219
    T(u"Il nome è già utilizzato."),  // 220
    T(u"Spiaggia"),  // 221
    T(u"Colori"),  // 222
    T(u"Immagine o colore"),  // 223
    T(u"Modello assente"),  // 224
    T(u"Impossibile salvare l'immagine."),  // 225
    T(u"Salva"),  // 226
    T(u"Dimensioni virtuali"),  // 227
    T(u"Indica la dimensione virtuale della spiaggia"),  // 228
    T(u"Ridimensiona"),  // 229
    T(u"Larghezza"),  // 230
    T(u"Altezza"),  // 231
    T(u"Non è possibile salvare. Errore: modello assente."),  // 232
    T(u"Identificazione"),  // 233
    T(u"Dimensioni virtuali"),  // 234
    T(u"%f x %f metri"),  // 235
    T(u"Sfondo e colori"),  // 236
    T(u"Automatico"),  // 237
    T(u"Colore"),  // 238
    T(u"Immagine"),  // 239
    T(u"Numerazione"),  // 240
    T(u"Posizione"),  // 241
    T(u"Codice ASSENTE"),  // 242
    T(u"Nome assente"),  // 243
    T(u"CODICE ASSENTE"),  // 244
    T(u"VUOTO"),  // 245
    T(u"1 posto"),  // 246
    T(u"%d posti"),  // 247
    T(u"Si desidera eliminare il gruppo \"%s\" ?"),  // 248
    T(u"Si desidera eliminare i %d gruppi ?"),  // 249
    T(u"Indietro"),  // 250
    T(u"Spiaggia"),  // 251
    T(u"Descrizione"),  // 252
    T(u"Gruppi"),  // 253
    T(u"Esci"),  // 254
    T(u"Opzioni"),  // 255
    T(u"Salva"),  // 256
    T(u"Carica"),  // 257
    T(u"Nascondi"),  // 258
    T(u"Mostra"),  // 259
    T(u"Menù principale"),  // 260
    T(u"Spiaggia"),  // 261
    T(u"Cerca"),  // 262
    T(u"Statistiche"),  // 263
    T(u"Pass"),  // 264
    T(u"Salva"),  // 265
    T(u"Annulla"),  // 266
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 267
    T(u"Salva"),  // 268
    T(u"Annulla"),  // 269
    T(u"Posizione"),  // 270
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 271
    T(u"Esempio:\r\n 1   Prima fila in tutti i gruppi\r\nR1   Prima fila del gruppo rosso\r\nR1-2 Prima e seconda file del gruppo rosso."),  // 272
    T(u"Salva"),  // 273
    T(u"Annulla"),  // 274
    T(u"Il pacchetto include"),  // 275
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 276
    T(u"Descrizione"),  // 277
    T(u"Quantità inclusa"),  // 278
    T(u"Acquisti ulteriori"),  // 279
    T(u"Incluse nel costo del pacchetto:"),  // 280
    T(u"Indicare la quantità massima per pacchetto:"),  // 281
    T(u"Consenti acquisti ulteriori"),  // 282
    T(u"Prezzo ulteriore 1"),  // 283
    T(u"Prezzo ulteriore 2"),  // 284
    T(u"Prezzo ulteriore 3+"),  // 285
    T(u"Inclusi"),  // 286
    T(u"Massimo"),  // 287
    T(u"Modello pacchetto assente"),  // 288
    T(u"Modello risorsa assente"),  // 289
    T(u"E' necessario selezionare una risorsa dall'elenco posto in alto."),  // 290
    T(u"La risorsa selezionata non è valida."),  // 291
    T(u"La quantità inclusa nel prezzo non è valida."),  // 292
    T(u"La quantità ulteriore non è valida. Deve essere maggiore della quantità inclusa nel prezzo."),  // 293
    T(u"Il prezzo ulteriore 1 non è valido."),  // 294
    T(u"Il prezzo ulteriore 2 non è valido."),  // 295
    T(u"Il prezzo ulteriore 3+ non è valido."),  // 296
    T(u"Salva"),  // 297
    T(u"Annulla"),  // 298
    T(u"Validità"),  // 299
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 300
    T(u"Stagione"),  // 301
    T(u"Ingressi consentiti"),  // 302
    T(u"Limite temporale"),  // 303
    T(u"Nessun limite"),  // 304
    T(u"Mattina"),  // 305
    T(u"Pomeriggio"),  // 306
    T(u"Giorno intero (1 giorno)"),  // 307
    T(u"Più giorni consecutivi"),  // 308
    T(u"Periodo da..a"),  // 309
    T(u"Salva"),  // 310
    T(u"Annulla"),  // 311
    T(u"Nome"),  // 312
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 313
    T(u"Abilitato"),  // 314
    T(u"Non abilitato"),  // 315
    T(u"Modello assente"),  // 316
    T(u"Il nome del pacchetto è obbligatorio"),  // 317
    T(u"Il nome del pacchetto è già utilizzato."),  // 318
    T(u"Salva"),  // 319
    T(u"Annulla"),  // 320
    T(u"Persone"),  // 321
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 322
    T(u"Massimo numero di persone consentite per il prezzo."),  // 323
    T(u"Salva"),  // 324
    T(u"Annulla"),  // 325
    T(u"Prezzo"),  // 326
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 327
    T(u"Nome"),  // 328
    T(u"Non specificato"),  // 329
    T(u"Immagine o colore"),  // 330
    T(u"Non specificato"),  // 331
    T(u"Immagine"),  // 332
    T(u"Colore"),  // 333
    T(u"Limite posizioni"),  // 334
    T(u"Limite ospiti"),  // 335
    T(u"(fino a) Adulti: %d, Minori: %d"),  // 336
    T(u"Limite giorni"),  // 337
    T(u"Prezzo"),  // 338
    T(u"Aggiungi risorsa.."),  // 339
    T(u"Ulteriori acquisti non consentiti"),  // 340
    T(u"Fino a %d ulteriori acquisti"),  // 341
    T(u"RISORSA ASSENTE!"),  // 342
    T(u"Si desidera eliminare la risorsa \"%s\" ?"),  // 343
    T(u"Si desidera eliminare le %d risorse selezionate ?"),  // 344
    T(u"Salva"),  // 345
    T(u"Annulla"),  // 346
    T(u"Pacchetto"),  // 347
    T(u"Caratteristiche del pacchetto"),  // 348
    T(u"Il pacchetto include"),  // 349
    T(u"Modello assente"),  // 350
    T(u"Il nome del pacchetto è obbligatorio"),  // 351
    T(u"Il nome del pacchetto è già utilizzato."),  // 352
    T(u"Immagine o colore"),  // 353
    T(u"La risorsa è già presente."),  // 354
    T(u"1 Adulto"),  // 355
    T(u"%d Adulti"),  // 356
    T(u"1 Minore"),  // 357
    T(u"%d Minori"),  // 358
    T(u"(Non abilitato)"),  // 359
    T(u"File: Qualunque"),  // 360
    T(u"fino a %s e %s"),  // 361
    T(u"fino a"),  // 362
    T(u"Nessun pacchetto"),  // 363
    T(u"pacchetti"),  // 364
    T(u"Non associati"),  // 365
    T(u"Pacchetti"),  // 366
    T(u"Seleziona"),  // 367
    T(u"Avanti"),  // 368
    T(u"Elimina tutti"),  // 369
    T(u"Pacchetto base"),  // 370
    T(u"Extra"),  // 371
    T(u"Totale:"),  // 372
    T(u"Risorsa senza nome"),  // 373
    T(u"extra"),  // 374
    T(u"(max %d)"),  // 375
    T(u"Giorno intero"),  // 376
    T(u"mattina"),  // 377
    T(u"pomeriggio"),  // 378
    T(u"intero"),  // 379
    T(u"Compatibili"),  // 380
    T(u"Tutti i pacchetti"),  // 381
    T(u"Nessun pacchetto compatibile"),  // 382
    T(u"Scegliere uno tra i seguenti pacchetti"),  // 383
    T(u"Ulteriori acquisti non consentiti"),  // 384
    T(u"Fino a %d ulteriori acquisti"),  // 385
    T(u"RISORSA ASSENTE!"),  // 386
    T(u"Ingresso"),  // 387
    T(u"Permanenza"),  // 388
    T(u"Posizione"),  // 389
    T(u"Pacchetto"),  // 390
    T(u"Finito"),  // 391
    T(u"Prenota"),  // 392
    T(u"Ingresso"),  // 393
    T(u"Si desidera chiudere senza salvare la prenotazione ?"),  // 394
    T(u"Digitare l'indirizzo email a cui inviare i dettagli della prenotazione"),  // 395
    T(u"Indirizzo email"),  // 396
    T(u"Data:"),  // 397
    T(u"mattina"),  // 398
    T(u"pomeriggio"),  // 399
    T(u"(giorno intero)"),  // 400
    T(u"Errore: manca numero di giorni!"),  // 401
    T(u"Arrivo: %s, Partenza: %s"),  // 402
    T(u"Periodo:"),  // 403
    T(u"Pagato. Totale: %m"),  // 404
    T(u"NON pagato. Totale: %m, Residuo: %m"),  // 405
    T(u"NON DETERMINATO!"),  // 406
    T(u"Pacchetto non specificato"),  // 407
    T(u"Pacchetto ad-hoc"),  // 408
    T(u"Pacchetto non trovato!"),  // 409
    T(u"> Pacchetto"),  // 410
    T(u"Avanti"),  // 411
    T(u"Avanti"),  // 412
    T(u"Invia email"),  // 413
    T(u"Avanti"),  // 414
    T(u"Dati non validi: Identificazione tipo e numero di ospiti."),  // 415
    T(u"Dati non validi: Importi."),  // 416
    T(u"I dati del passo corrente non possono essere accettati."),  // 417
    T(u"Impossibile salvare"),  // 418
    T(u"Gli importi non possono essere accettati."),  // 419
    T(u"Impossibile creare i dati per email."),  // 420
    T(u"Ospite generico"),  // 421
    T(u"Ospite identificato"),  // 422
    T(u"Adulti:"),  // 423
    T(u"Minori:"),  // 424
    T(u"Tipo:"),  // 425
    T(u"Nome o telefono"),  // 426
    T(u"email"),  // 427
    T(u"Automatico"),  // 428
    T(u"Prenotazione"),  // 429
    T(u"Eventi o modifiche"),  // 430
    T(u"Permanenza prevista"),  // 431
    T(u"Permanenza prevista"),  // 432
    T(u"Permanenza effettiva"),  // 433
    T(u"Ospiti"),  // 434
    T(u"Conto acquisti"),  // 435
    T(u"Pacchetto"),  // 436
    T(u"Pagamenti"),  // 437
    T(u"Posto"),  // 438
    T(u""),  // 439
    T(u"Tipo:"),  // 440
    T(u"Adulti:"),  // 441
    T(u"Minori:"),  // 442
    T(u"Automatico"),  // 443
    T(u"Scheda"),  // 444
    T(u""),  // 445
    T(u"Nome o tel"),  // 446
    T(u"email"),  // 447
    T(u"Modello assente."),  // 448
    T(u"Ospite tipo e numero non è valido."),  // 449
    T(u"Scheda"),  // 450
    T(u"Pacchetto"),  // 451
    T(u"Elimina"),  // 452
    T(u"-Pacchetto non selezionato-"),  // 453
    T(u"-Pacchetto custom-"),  // 454
    T(u"ERRORE! Pacchetto eliminato"),  // 455
    T(u"Scheda"),  // 456
    T(u"A"),  // 457
    T(u"Modello assente."),  // 458
    T(u"Selezionare un periodo."),  // 459
    T(u"Giorno intero %s."),  // 460
    T(u"Mattina del %s."),  // 461
    T(u"Pomeriggio del %s."),  // 462
    T(u"Da %s a %s, %s gg."),  // 463
    T(u"Date precedenti: %s"),  // 464
    T(u"Stato:"),  // 465
    T(u"Lettura Pass"),  // 466
    T(u"Luce"),  // 467
    T(u"Toccare lo schermo per avviare"),  // 468
    T(u"Inquadrare il Pass al centro dello schermo.\r\nToccare lo schermo per ripetere."),  // 469
    T(u"Lettura riuscita.\r\nAttendere..."),  // 470
    T(u"Lettura non riuscita!"),  // 471
    T(u"CONSENTITO"),  // 472
    T(u"NON CONSENTITO"),  // 473
    T(u"NON IDENTIFICATO"),  // 474
    T(u"Scatta foto.."),  // 475
    T(u"Foto annullata"),  // 476
    T(u"Risorse"),  // 477
    T(u"Seleziona"),  // 478
    T(u"Quantità: %d"),  // 479
    T(u"Salva"),  // 480
    T(u"Annulla"),  // 481
    T(u"Risorsa"),  // 482
    T(u"Nome"),  // 483
    T(u"Quantità"),  // 484
    T(u"Icona"),  // 485
    T(u"Nome singolare"),  // 486
    T(u"Nome plurale"),  // 487
    T(u"Stagioni"),  // 488
    T(u"Indicare le date!"),  // 489
    T(u"non specificato"),  // 490
    T(u"non specificato"),  // 491
    T(u"1 giorno"),  // 492
    T(u"%d giorni"),  // 493
    T(u"Da %s a %s (%s)"),  // 494
    T(u"Da %s a %s"),  // 495
    T(u"Senza nome"),  // 496
    T(u"Salva"),  // 497
    T(u"Annulla"),  // 498
    T(u"Stagione"),  // 499
    T(u"Si desidera chiudere la scheda senza salvare ?"),  // 500
    T(u"Digitare il nome"),  // 501
    T(u"Modello assente"),  // 502
    T(u"Il nome della stagione è obbligatorio"),  // 503
    T(u"Il nome della stagione è già utilizzato."),  // 504
    T(u"La data finale è precedente alla data iniziale."),  // 505
    T(u"Le date sono già utilizzate."),  // 506
    T(u"Impossibile salvare l'immagine."),  // 507
    T(u"Da"),  // 508
    T(u"giorni"),  // 509
    T(u"Impostazioni"),  // 510
    T(u"Chiudi"),  // 511
    T(u"Contenuto"),  // 512
    T(u"Visualizzazione"),  // 513
    T(u"Home"),  // 514
    T(u"Cerca"),  // 515
    T(u"Statistiche"),  // 516
    T(u"Fila e numero"),  // 517
    T(u"Codice gruppo"),  // 518
    T(u"Ospiti"),  // 519
    T(u"Codice spiaggia"),  // 520
    T(u"Pagato"),  // 521
    T(u"Opzioni"),  // 522
    T(u"Colori"),  // 523
    T(u"Seleziona spiaggia"),  // 524
    T(u"Vibrazione"),  // 525
    T(u"Chiaro"),  // 526
    T(u"Scuro"),  // 527
    T(u"Seppia"),  // 528
    T(u"1 giorno (o frazione)"),  // 529
    T(u"Oppure"),  // 530
    T(u"A partire da"),  // 531
    T(u"Numero di giorni"),  // 532
    T(u"Annulla"),  // 533
    T(u"Scegli"),  // 534
    T(u"oggi"),  // 535
    T(u"domani"),  // 536
    T(u"Modello assente"),  // 537
    T(u"La data iniziale è nel passato."),  // 538
    T(u"Indicare il numero di giorni."),  // 539
    T(u"Il numero di giorni deve essere incluso tra %d e %d."),  // 540
    T(u"mattina"),  // 541
    T(u"pomeriggio"),  // 542
    T(u"Solo mattina"),  // 543
    T(u"Solo pomeriggio"),  // 544
    T(u"Tutto il giorno"),  // 545
    T(u"%d gg"),  // 546
    T(u"Mattina"),  // 547
    T(u"Pomeriggio"),  // 548
    T(u"Intero"),  // 549
    T(u"COPIA DI"),  // 550
    T(u"Convenzione non limitata"),  // 551
    T(u"Date non specificate"),  // 552
    T(u"1 giorno"),  // 553
    T(u"%d giorni"),  // 554
    T(u"Da %s a %s (%s)"),  // 555
    T(u"Da %s"),  // 556
    T(u"Fino a %s"),  // 557
    T(u"SENZA NOME"),  // 558
    T(u"1 gg"),  // 559
    T(u"0 gg"),  // 560
    T(u"½ gg"),  // 561
    T(u"%d gg"),  // 562
    T(u"%d gg e ½"),  // 563
    T(u"1 giorno"),  // 564
    T(u"0 giorni"),  // 565
    T(u"Mezza giornata"),  // 566
    T(u"%d giorni"),  // 567
    T(u"%d giorni e mezzo"),  // 568
    T(u" e"),  // 569
    T(u"Da"),  // 570
    T(u" a"),  // 571
    T(u"Tutti i giorni della settimana"),  // 572
    T(u"Stagione: Tutte"),  // 573
    T(u"ERRORE: Stagione!"),  // 574
    T(u"Stagione: %s (%s)"),  // 575
    T(u"Stagione: %s"),  // 576
    T(u" (limitata da %s a %s)"),  // 577
    T(u" (validità non specificata)"),  // 578
    T(u"ERRORE: Abilitare almeno un giorno a settimana."),  // 579
    T(u"Mezza giornata, %s mattina"),  // 580
    T(u"Mezza giornata, Tutte le mattine"),  // 581
    T(u"ERRORE: Abilitare almeno un giorno a settimana."),  // 582
    T(u"Mezza giornata, %s pomeriggio"),  // 583
    T(u"Mezza giornata, Tutti i pomeriggi"),  // 584
    T(u"ERRORE: Abilitare almeno un giorno a settimana."),  // 585
    T(u"Giorno intero, %s"),  // 586
    T(u"Giorno intero, Tutti i giorni della settimana"),  // 587
    T(u"%s %s (%s)"),  // 588
    T(u"File: %s  |  Colonne"),  // 589
    T(u"Tutte le posizioni"),  // 590
    T(u"File: %s"),  // 591
    T(u"Colonne: %s"),  // 592
    T(u"Digitare il nome della Risorsa"),  // 593
    T(u"Non specificato"),  // 594
    T(u"Prenotazione"),  // 595
    T(u"Presenza"),  // 596
    T(u"Prenotazione annullata"),  // 597
    T(u"Terminata"),  // 598
    T(u"Permanenza prevista"),  // 599
    T(u"Annullata"),  // 600
    T(u"Conclusa"),  // 601
    T(u"da %d%s%s"),  // 602
    T(u"da %d%s%s %s"),  // 603
    T(u" a "),  // 604
    T(u"oggi giornata intera"),  // 605
    T(u"questa mattina"),  // 606
    T(u"oggi pomeriggio"),  // 607
    T(u"domani giornata intera"),  // 608
    T(u"domani mattina"),  // 609
    T(u"domani pomeriggio"),  // 610
    T(u"ieri giornata intera"),  // 611
    T(u"ieri mattina"),  // 612
    T(u"ieri pomeriggio"),  // 613
    T(u" intero"),  // 614
    T(u" mattina"),  // 615
    T(u" pomeriggio"),  // 616
    T(u"Stato modificato da %s a %s"),  // 617
    T(u"1 posto"),  // 618
    T(u"%d posti"),  // 619
    T(u"posto"),  // 620
    T(u"posti"),  // 621
    T(u"Ombrellone"),  // 622
    T(u"Sedia"),  // 623
    T(u"Sdraio"),  // 624
    T(u"Lettino"),  // 625
    T(u"Nome non specificato"),  // 626
    T(u"Risorsa senza nome"),  // 627
    T(u"Stagione non limitata"),  // 628
    T(u"Date non specificate"),  // 629
    T(u"1 giorno"),  // 630
    T(u"%d giorni"),  // 631
    T(u"Da %s a %s (%s)"),  // 632
    T(u"Da %s"),  // 633
    T(u"Fino a %s"),  // 634
    T(u"Bassa stagione"),  // 635
    T(u"Media stagione"),  // 636
    T(u"Alta stagione"),  // 637
    T(u"Bassa stagione (settembre)"),  // 638
    T(u"Gruppo"),  // 639
    T(u"Numero di posti"),  // 640
    T(u"Numero di righe"),  // 641
    T(u"Numero di colonne"),  // 642
    T(u"Tutti i posti."),  // 643
    T(u"Tutte le righe"),  // 644
    T(u"Riga: %s"),  // 645
    T(u"Righe: %s (%d in totale)"),  // 646
    T(u" (%d ERRORI)"),  // 647
    T(u"Tutte le colonne"),  // 648
    T(u"Colonna: %s"),  // 649
    T(u"Colonne: %s (%d in totale)"),  // 650
    T(u" (%d ERRORI)"),  // 651
    T(u"Include tutte le righe."),  // 652
    T(u"Include 1 riga:"),  // 653
    T(u"Include %d righe:"),  // 654
    T(u" e"),  // 655
    T(u"Impossibile interpretare RIGHE!"),  // 656
    T(u"Fila %d, Posto %d"),  // 657
    T(u"Fila %d  Posto %d"),  // 658
    T(u"Fila %d"),  // 659
    T(u"Posto %d"),  // 660
    T(u"Spiaggia"),  // 661
    T(u"Prenotazione del %s"),  // 662
    T(u"Grazie per averci preferito."),  // 663
    T(u"Dettagli della prenotazione."),  // 664
    T(u"Codice della prenotazione:"),  // 665
    T(u"Periodo:"),  // 666
    T(u"  %s giorno intero"),  // 667
    T(u"  %s mattina"),  // 668
    T(u"  %s pomeriggio"),  // 669
    T(u"  Da %s a %s"),  // 670
    T(u"Ospite:"),  // 671
    T(u"  Nome non specificato"),  // 672
    T(u"  Telefono: %s"),  // 673
    T(u"  Email: %s"),  // 674
    T(u"  Numero di persone non specificato."),  // 675
    T(u"  Adulti: %d"),  // 676
    T(u"  Minori: %d"),  // 677
    T(u"1 posto riservato."),  // 678
    T(u"%d posti riservati."),  // 679
    T(u"Gruppo %s, fila %d, numero %d"),  // 680
    T(u"Pagamenti:"),  // 681
    T(u"  Pagato."),  // 682
    T(u"  Totale: %m"),  // 683
    T(u"  Da pagare: %m"),  // 684
    T(u"  Modalità di pagamento:"),  // 685
    T(u"Telefono: "),  // 686
    T(u"email: "),  // 687
    T(u"web: "),  // 688
    T(u"Social: "),  // 689
    T(u"codice"),  // 690
    T(u"Calvexa"),  // 691
    T(u"Indietro"),  // 692
    T(u"Statistiche"),  // 693
    T(u"Da %s a %s"),  // 694
    T(u"Spazi"),  // 695
    T(u"Risorse"),  // 696
    T(u"Ospiti"),  // 697
    T(u"Pagamenti"),  // 698
    T(u"Area priva di nome"),  // 699
    T(u"Libere %d"),  // 700
    T(u"Occupate %d"),  // 701
    T(u"Singoli %d"),  // 702
    T(u"Coppie %d"),  // 703
    T(u"Famiglie %d"),  // 704
    T(u"Gruppi %d"),  // 705
    T(u"Liberi"),  // 706
    T(u"Occupati"),  // 707
    T(u"Occupazione per Gruppo"),  // 708
    T(u"%d %s occupate"),  // 709
    T(u"%d %s libere"),  // 710
    T(u"%d %s disponibili, nessuna occupata"),  // 711
    T(u"%d %s occupate"),  // 712
    T(u"non usato"),  // 713
    T(u"Ospiti"),  // 714
    T(u"Adulti"),  // 715
    T(u"Minori"),  // 716
    T(u"Adulti %d"),  // 717
    T(u"Minori %d"),  // 718
    T(u"Composizione"),  // 719
    T(u"Singoli"),  // 720
    T(u"Coppie"),  // 721
    T(u"Famiglie"),  // 722
    T(u"Gruppi"),  // 723
    T(u"Totali"),  // 724
    T(u"Pagato"),  // 725
    T(u"Non pagato"),  // 726
    T(u"Pagati %d"),  // 727
    T(u"Non pagati %d"),  // 728
    T(u"Invio email già in corso!"),  // 729
    T(u"Impossibile inviare email: Indirizzo vuoto."),  // 730
    T(u"Stato amministrativo %s"),  // 731
    T(u"Digitare l'indirizzo email a cui inviare lo stato amministrativo."),  // 732
    T(u"Indirizzo email"),  // 733
    T(u"Periodo: "),  // 734
    T(u"oggi "),  // 735
    T(u"1 giorno "),  // 736
    T(u"%d giorni "),  // 737
    T(u"dal %s al %s"),  // 738
    T(u"Non specificato"),  // 739
    T(u"(spiaggia senza nome)"),  // 740
    T(u"Situazione spiaggia: %s"),  // 741
    T(u"Totale posti liberi: %d"),  // 742
    T(u"Totale posti occupati: %d"),  // 743
    T(u"CONSISTENZA OSPITI"),  // 744
    T(u"Adulti: %d"),  // 745
    T(u"Minori: %d"),  // 746
    T(u"COMPOSIZIONE"),  // 747
    T(u"Totale singoli: %d"),  // 748
    T(u"Totale coppie: %d"),  // 749
    T(u"Totale famiglie: %d"),  // 750
    T(u"Totale gruppi: %d"),  // 751
    T(u"Totale non specificato: %d"),  // 752
    T(u"GRUPPI"),  // 753
    T(u"(spiaggia non identificata)"),  // 754
    T(u"(spiaggia senza nome)"),  // 755
    T(u"(gruppo senza nome)"),  // 756
    T(u"Spiaggia %s, Gruppo %s:  Liberi %d, Occupati %d"),  // 757
    T(u"Non utilizzata"),  // 758
    T(u"Q.tà occupata: %d"),  // 759
    T(u"Non utilizzata, Q.tà totale: %d"),  // 760
    T(u"  Disponibili: %d"),  // 761
    T(u"  Utilizzati: %d"),  // 762
    T(u"  Totale: %d"),  // 763
    T(u"STATO DELLE RISORSE"),  // 764
    T(u"Risorse utilizzate"),  // 765
    T(u"Risorse non utilizzate"),  // 766
    T(u"Errore: Dati mancanti."),  // 767
    T(u"--- Comunicazione terminata ---"),  // 768
    T(u"Scheda"),  // 769
    T(u"Stato"),  // 770
    T(u"Scheda"),  // 771
    T(u"Persone"),  // 772
    T(u"Massimo numero di persone consentite per il prezzo."),  // 773
    T(u"Scheda"),  // 774
    T(u"Posti"),  // 775
    T(u"Scheda"),  // 776
    T(u"Pagamenti"),  // 777
    T(u"Totale generale:"),  // 778
    T(u"Totale pagato:"),  // 779
    T(u"Residuo da pagare:"),  // 780
    T(u"Pagato"),  // 781
    T(u"Non pagato"),  // 782
    T(u"Modello assente."),  // 783
    T(u"\"Totale generale\" non è valido."),  // 784
    T(u"\"Totale pagato\" non è valido."),  // 785
    T(u"\"Residuo\" non è valido."),  // 786
    T(u"Status"),  // 787
    T(u"Codice"),  // 788
    T(u"Ingresso"),  // 789
    T(u"Uscita"),  // 790
    T(u"Nome non specificato"),  // 791
    T(u"Pagato"),  // 792
    T(u"Da pagare"),  // 793
    T(u"Senza codice"),  // 794
    T(u"Prenotazione"),  // 795
    T(u"Ingresso eseguito"),  // 796
    T(u"Prenotazione annullata"),  // 797
    T(u"Uscita eseguita"),  // 798
    T(u"Si desidera registrare l'ingresso ?"),  // 799
    T(u"Si desidera registrare l'uscita ?"),  // 800
    T(u"Si desidera eliminare la prenotazione ?"),  // 801
    T(u"Arrivo previsto"),  // 802
    T(u"Partenza prevista"),  // 803
    T(u"Arrivo"),  // 804
    T(u"Partenza"),  // 805
    T(u"Ingresso"),  // 806
    T(u"Partenza prevista"),  // 807
    T(u"Ingresso"),  // 808
    T(u"Uscita"),  // 809
    T(u"Prenotazione"),  // 810
    T(u"Indietro"),  // 811
    T(u"Ospite"),  // 812
    T(u"Informazioni"),  // 813
    T(u"Giornaliero"),  // 814
    T(u"NOME ASSENTE"),  // 815
    T(u"1 adulto"),  // 816
    T(u"%d adulti"),  // 817
    T(u"1 minore"),  // 818
    T(u"%d minori"),  // 819
    T(u"Prenotazione "),  // 820
    T(u"Ingresso eseguito "),  // 821
    T(u"alle "),  // 822
    T(u" rimane "),  // 823
    T(u"Annullata in data %s"),  // 824
    T(u"Annullata"),  // 825
    T(u"Conclusa in data %s"),  // 826
    T(u"Conclusa"),  // 827
    T(u"1 posto: "),  // 828
    T(u"%d posti: "),  // 829
    T(u"oggi"),  // 830
    T(u"domani"),  // 831
    T(u"dddd d mmmm"),  // 832
    T(u"dddd d mmmm yyyy"),  // 833
    T(u"Nessun arrivo %s %s"),  // 834
    T(u"1 arrivo %s %s"),  // 835
    T(u"%d arrivi %s %s"),  // 836
    T(u"mattina"),  // 837
    T(u"pomeriggio"),  // 838
    T(u"mattina ASSENTI"),  // 839
    T(u"mattina"),  // 840
    T(u"mattina"),  // 841
    T(u"pomeriggio"),  // 842
    T(u"Nessuna partenza %s %s"),  // 843
    T(u"1 partenza %s %s"),  // 844
    T(u"%d partenze %s %s"),  // 845
    T(u"mattina"),  // 846
    T(u"pomeriggio"),  // 847
    T(u"mattina IN RITARDO"),  // 848
    T(u"mattina"),  // 849
    T(u"mattina"),  // 850
    T(u"pomeriggio"),  // 851
    T(u"Mattina"),  // 852
    T(u"Pomeriggio"),  // 853
    T(u"Libero"),  // 854
    T(u"Mattina"),  // 855
    T(u"Mattina (1 prenotazione)"),  // 856
    T(u"Mattina (%d prenotazioni)"),  // 857
    T(u"Mattina"),  // 858
    T(u"Pomeriggio"),  // 859
    T(u"Pomeriggio (1 prenotazione)"),  // 860
    T(u"Pomeriggio (%d prenotazioni)"),  // 861
    T(u"Pomeriggio"),  // 862
    T(u"Giorno intero"),  // 863
    T(u"Giorno intero (1 prenotazione)"),  // 864
    T(u"Giorno intero (%d prenotazioni)"),  // 865
    T(u"Giorno intero"),  // 866
    T(u"Mattina"),  // 867
    T(u"Mattina"),  // 868
    T(u"Pomeriggio"),  // 869
    T(u"Pomeriggio"),  // 870
    T(u"Giorno intero"),  // 871
    T(u"Giorno intero"),  // 872
    T(u"Si desidera chiudere %s ?"),  // 873
    T(u"Si desidera chiudere la finestra ?"),  // 874
    T(u"Lettura in corso.."),  // 875
    T(u"VUOTO"),  // 876
    T(u"1 gruppo"),  // 877
    T(u"%d gruppi"),  // 878
    T(u"1 posto"),  // 879
    T(u"%d posti"),  // 880
    T(u"Fila o insieme di file"),  // 881
    T(u"Nome"),  // 882
    T(u"Periodo"),  // 883
    T(u"Icona"),  // 884
    T(u"Scheda"),  // 885
    T(u"Spiagge"),  // 886
    T(u"Permanenza"),  // 887
    T(u"data"),  // 888
    T(u"del"),  // 889
    T(u"del"),  // 890
    T(u"Da"),  // 891
    T(u"Ospite"),  // 892
    T(u"WEB"),  // 893
    T(u"Prenotazione"),  // 894
    T(u"Num. "),  // 895
    T(u" num. "),  // 896
    T(u" del "),  // 897
    T(u" SENZA CODICE"),  // 898
    T(u"Oggi "),  // 899
    T(u"Domani "),  // 900
    T(u"Dopodomani "),  // 901
    T(u"Ieri "),  // 902
    T(u"giorno intero  %s  |  %s"),  // 903
    T(u"mattina  %s  |  %s"),  // 904
    T(u"pomeriggio  %s  |  %s"),  // 905
    T(u"da %s  a %s  |  %s"),  // 906
    T(u"da %s  a %s (%s)"),  // 907
    T(u"da %s  a %s (%s)"),  // 908
    T(u"adulto"),  // 909
    T(u"adulti"),  // 910
    T(u"minore"),  // 911
    T(u"minori"),  // 912
    T(u"numero di persone non specificato."),  // 913
    T(u"Ad-hoc."),  // 914
    T(u"Pacchetto non specificato."),  // 915
    T(u"Pacchetto: "),  // 916
    T(u"-Pacchetto senza nome!-"),  // 917
    T(u"Prezzo: %m"),  // 918
    T(u"-Pacchetto non trovato!-"),  // 919
    T(u"Ingresso %s"),  // 920
    T(u"Pagato"),  // 921
    T(u"NON PAGATO"),  // 922
    T(u"Deve %m"),  // 923
    T(u"posto"),  // 924
    T(u"posti"),  // 925
    T(u"Nessun posto prenotato."),  // 926
    T(u"L'ospite non dispone di un conto"),  // 927
    T(u"registrazione"),  // 928
    T(u"registrazioni"),  // 929
    T(u"Nessuna registrazione"),  // 930
    T(u"Nome"),  // 931
    T(u"Icona"),  // 932
    T(u"Caratteristiche del pacchetto"),  // 933
    T(u"Prenotazione"),  // 934
    T(u"Eventi"),  // 935
    T(u"Periodo"),  // 936
    T(u"Periodo"),  // 937
    T(u"Periodo"),  // 938
    T(u"Ospite"),  // 939
    T(u"Conto"),  // 940
    T(u"Pacchetto"),  // 941
    T(u"Pagamenti"),  // 942
    T(u"Posti spiaggia"),  // 943
    T(u"Stato"),  // 944
    T(u"> Ad-Hoc"),  // 945
    T(u"> Ignora"),  // 946
    T(u"Stato spiaggia"),  // 947
    T(u"Il prezzo del pacchetto non è valido."),  // 948
    T(u"Prezzo"),  // 949
    T(u"Giorno intero"),  // 950
    T(u"Tutte le stagioni"),  // 951
    T(u"Modello assente"),  // 952
    T(u"Numero di file e posti non valido.\\r\\nFile: %d-%d, Posti: %d-%d."),  // 953
    T(u"Numero di file non valido: deve essere compreso tra %d e %d."),  // 954
    T(u"Numero di posti non valido: deve essere compreso tra %d e %d."),  // 955
    T(u"Dimensioni automatiche"),  // 956
    T(u"Selezionare un periodo"),  // 957
    T(u"Separa file e posti"),  // 958
    T(u"Distanzia file e posti"),  // 959
    T(u"Grafica"),  // 960
    T(u"Non specificata"),  // 961
    T(u"Automatica"),  // 962
    T(u"Separa"),  // 963
    T(u"Grafica"),  // 964
    T(u"Separa le file"),  // 965
    T(u"Separa i posti"),  // 966
    T(u"Separa a partire dalla fila:"),  // 967
    T(u"Separa a partire dal posto:"),  // 968
    T(u"Non specificato"),  // 969
    T(u"Automatico"),  // 970
    T(u"Geometrico"),  // 971
    T(u"Ombrellone Verde"),  // 972
    T(u"Ombrellone Rosso"),  // 973
    T(u"Ombrellone Arancio"),  // 974
    T(u"Ombrellone Blu"),  // 975
    T(u"Ombrellone Turchese"),  // 976
    T(u"Ombrellone Giallo"),  // 977
    T(u"Ombrellone Oro"),  // 978
    T(u"Ombrellone Corallo"),  // 979
    T(u"Lettino Bianco"),  // 980
    T(u"Simboli"),  // 981
    T(u"Posizione del testo"),  // 982
    T(u"Dimensione del testo"),  // 983
    T(u"Non specificato"),  // 984
    T(u"Automatico"),  // 985
    T(u"Non visibile"),  // 986
    T(u"Al centro"),  // 987
    T(u"In basso"),  // 988
    T(u"In alto"),  // 989
    T(u"Anteprima"),  // 990
    T(u"Perimetro e sfondo"),  // 991
    T(u"Libero"),  // 992
    T(u"Occupato"),  // 993
    T(u"Perimetro"),  // 994
    T(u"Sfondo"),  // 995
    T(u"Visibile"),  // 996
    T(u"Non visibile"),  // 997
    T(u"Intensità del colore"),  // 998
    T(u"Geometrica"),  // 999
    T(u"LOW MEMORY. Se persiste riavviare"),  // 1000
    T(u"Il \"numero nel gruppo\" %d è già usato."),  // 1001
    T(u"Il \"numero nella fila\" %d è già usato."),  // 1002
    T(u"Il \"numero nella spiaggia\" %s non è valido."),  // 1003
    T(u"Il \"numero nella spiaggia\" %d è già usato."),  // 1004
    T(u"Simboli"),  // 1005
    T(u"Visibile"),  // 1006
    T(u"Non visibile"),  // 1007
    T(u"Num. relativo"),  // 1008
    T(u"Num. relativo assente"),  // 1009
    T(u"Num. assoluto"),  // 1010
    T(u"Num. assoluto assente"),  // 1011
    T(u"Codice"),  // 1012
    T(u"Codice assente"),  // 1013
    T(u"Fila %d"),  // 1014
    T(u"CODICE ASSENTE"),  // 1015
    T(u"NOME ASSENTE"),  // 1016
    T(u"Scegli il nome"),  // 1017
    T(u"NOME ASSENTE"),  // 1018
    T(u"CODICE ASSENTE"),  // 1019
    T(u"Scegli il nome"),  // 1020
    T(u"Non è possibile aggiungere ulteriori spiagge."),  // 1021
    T(u"Vuoto"),  // 1022
    T(u"Aggiungi almeno un gruppo toccando questo pulsante!"),  // 1023
    T(u"Quando si modifica il layout, vengono perse le prenotazioni. Continuare ?"),  // 1024
    T(u"Mancano i dati obbligatori (file e posti)!"),  // 1025
    T(u"Mancano i dati per il calcolo manuale!"),  // 1026
    T(u"Impossibile generare il layout."),  // 1027
    T(u"Numero di file non valido: digitare un valore da %d a %d."),  // 1028
    T(u"Numero di posti per fila non valido: digitare un valore da %d a %d."),  // 1029
    T(u"Larghezza del posto non valida."),  // 1030
    T(u"Altezza del posto non valida."),  // 1031
    T(u"Distanza orizzontale tra i posti non valida."),  // 1032
    T(u"Distanza verticale tra i posti non valida."),  // 1033
    T(u"Larghezza gruppo non valida."),  // 1034
    T(u"Altezza gruppo non valida."),  // 1035
    T(u"Non è necessario generare il layout: dati non modificati."),  // 1036
    T(u"Sostituire il layout esistente ?"),  // 1037
    T(u"La generazione del layout è stata annullata."),  // 1038
    T(u"La generazione del layout è completata.\\nChiudere questa scheda e spostare il gruppo nella posizione desiderata."),  // 1039
    T(u"Il layout è già presente: generando un nuovo layout esso verrà sostituito."),  // 1040
    T(u"Tutti i campi sono opzionali"),  // 1041
    T(u"Compilare se desiderate le statistiche"),  // 1042
    T(u"Nome"),  // 1043
    T(u"Telefono"),  // 1044
    T(u"Seleziona colore"),  // 1045
    T(u"Libreria foto"),  // 1046
    T(u"Scatta foto"),  // 1047
    T(u"Immagini predefinite"),  // 1048
    T(u"Rimuovi foto"),  // 1049
    T(u"Rimuovi colore"),  // 1050
    T(u"Duplica"),  // 1051
    T(u"Elimina"),  // 1052
    T(u"Annulla"),  // 1053
    T(u"Nome"),  // 1054
    T(u"Telefono"),  // 1055
    T(u"Tenda Beige"),  // 1056
    T(u"Tenda Gialla"),  // 1057
    T(u"Tenda Rossa"),  // 1058
    T(u"Tenda Turchese"),  // 1059
    T(u"Tenda Verde"),  // 1060
    T(u"Impossibile inviare l'email."),  // 1061
    T(u"Impossibile telefonare al numero %s."),  // 1062
    T(u"Ospite: %s\\nTelefono: %s"),  // 1063
    T(u"Non specificato"),  // 1064
    T(u"Manuale"),  // 1065
    T(u"Colonne A..Z, Righe 1..9"),  // 1066
    T(u"Colonne Z..A, Righe 1..9"),  // 1067
    T(u"Per righe, senso orario"),  // 1068
    T(u"Per righe, senso antiorario"),  // 1069
    T(u"Per righe inverso, senso orario"),  // 1070
    T(u"Per righe inverso, senso antiorario"),  // 1071
    T(u"Per colonne, senso orario"),  // 1072
    T(u"Per colonne, senso antiorario"),  // 1073
    T(u"Per colonne inverso, senso orario"),  // 1074
    T(u"Per colonne inverso, senso antiorario"),  // 1075
    T(u"Seleziona direzione"),  // 1076
    T(u"Annulla"),  // 1077
    T(u"Seleziona direzione"),  // 1078
    T(u"Modifica numero"),  // 1079
    T(u"Modifica codice"),  // 1080
    T(u"Numero iniziale"),  // 1081
    T(u"Imposta numerazione"),  // 1082
    T(u"Numerazione"),  // 1083
    T(u"Opzioni avanzate"),  // 1084
    T(u"Non è possibile impostare la numerazione."),  // 1085
    T(u"Modello assente"),  // 1086
    T(u"Impostare la proprietà numero, codice o entrambe."),  // 1087
    T(u"Selezionare la direzione dell'ordinamento."),  // 1088
    T(u"Il numero iniziale non è valido."),  // 1089
    T(u"No"),  // 1090
    T(u"Assoluto"),  // 1091
    T(u"Relativo"),  // 1092
    T(u"Numerazione"),  // 1093
    T(u"Nome ospite non specificato"),  // 1094
    T(u"Prenotato"),  // 1095
    T(u"Occupato"),  // 1096
    T(u"Si desidera liberare ?"),  // 1097
    T(u"Si desidera eliminare la prenotazione ?"),  // 1098
    T(u"Data non specificata"),  // 1099
    T(u"Da %s %d %s (%d giorni)"),  // 1100
    T(u"Da %s %d %s %d (%d giorni)"),  // 1101
    T(u"Libero"),  // 1102
    T(u"Prima selezionare il database da usare."),  // 1103
    T(u"Progetti"),  // 1104
    T(u"Aggiorna"),  // 1105
    T(u"Non è possibile aggiungere ulteriori progetti."),  // 1106
    T(u"senza nome"),  // 1107
    T(u"Codice: %s"),  // 1108
    T(u"-senza codice-"),  // 1109
    T(u"Si desidera eliminare il progetto \"%s\" ?"),  // 1110
    T(u"Si desidera eliminare %d progetti ?"),  // 1111
    T(u"Nessun progetto."),  // 1112
    T(u"Progetto senza nome."),  // 1113
    T(u"Creato: %s"),  // 1114
    T(u"Modificato: %s"),  // 1115
    T(u"Progetto predefinito"),  // 1116
    T(u"Il Server non contiene un progetto. Creare un progetto per iniziare."),  // 1117
    T(u"Errore: Impossibile leggere il progetto dal Server."),  // 1118
    T(u"Il Server contiene più di un progetto. Selezionare il progetto da utilizzare sul Server."),  // 1119
    T(u"Indirizzo del server"),  // 1120
    T(u"Esempio 192.168.0.1"),  // 1121
    T(u"https"),  // 1122
    T(u"Verifica connessione"),  // 1123
    T(u"Non è possibile verificare la connessione al Server %s: controllare i parametri."),  // 1124
    T(u"Connessione in corso.."),  // 1125
    T(u"Identificazione del server.."),  // 1126
    T(u"Connesso"),  // 1127
    T(u"Non connesso"),  // 1128
    T(u"Connessione fallita!"),  // 1129
    T(u"Accendere il Server e controllare l'indirizzo."),  // 1130
    T(u"Benvenuto in Calvexa"),  // 1131
    T(u"Questa App è in grado di connettersi ad un server, per utilizzare più dispositivi contemporaneamente.\\n\\nPer informazioni su come collegarsi ad un server è necessario seguire le istruzioni disponibili su\\n"),  // 1132
    T(u"Ulteriori informazioni (Web)"),  // 1133
    T(u"Usa questo dispositivo"),  // 1134
    T(u"Usa un Server"),  // 1135
    T(u"Indietro"),  // 1136
    T(u"Parametri"),  // 1137
    T(u"Indietro"),  // 1138
    T(u"Informazioni"),  // 1139
    T(u"Per utilizzare Calvexa è necessario scegliere se usare solo questo dispositivo o un Server.\\nChiudere ?"),  // 1140
    T(u"Errore: I parametri non sono validi."),  // 1141
    T(u"Errore: Impossibile registrare i parametri."),  // 1142
    T(u""),  // 1143
    T(u"Richiesta di supporto"),  // 1144
    T(u"Posizione dei dati"),  // 1145
    T(u"Salva"),  // 1146
    T(u"Annulla"),  // 1147
    T(u"Locale"),  // 1148
    T(u"Server"),  // 1149
    T(u"Cloud"),  // 1150
    T(u"Usa questo dispositivo per conservare i dati"),  // 1151
    T(u"I dati sono conservati esclusivamente su questo dispositivo e non sono accessibili da altri dispositivi."),  // 1152
    T(u"Non è possibile salvare: controllare i parametri."),  // 1153
    T(u"Versione"),  // 1154
    T(u"Scegli dove conservare i dati!"),  // 1155
    T(u"Database locale"),  // 1156
    T(u"Connessione in corso.."),  // 1157
    T(u"Connesso al server"),  // 1158
    T(u"Non connesso"),  // 1159
    T(u"Errore: Impossibile registrare il file locale dbLoc.json."),  // 1160
    T(u"Sconto"),  // 1161
    T(u"Salva"),  // 1162
    T(u"Annulla"),  // 1163
    T(u"Predefiniti"),  // 1164
    T(u"Percentuale %"),  // 1165
    T(u"Valore %s"),  // 1166
    T(u"Selezionare uno dei seguenti sconti"),  // 1167
    T(u"Digitare la percentuale di sconto nel formato 1..100"),  // 1168
    T(u"Sconto"),  // 1169
    T(u"Digitare il valore dello sconto"),  // 1170
    T(u"Valore dello Sconto"),  // 1171
    T(u"Percentuale di sconto"),  // 1172
    T(u"Valore dello sconto"),  // 1173
    T(u"Prezzo scontato"),  // 1174
    T(u"Importo in %s"),  // 1175
    T(u"Importo da scontare"),  // 1176
    T(u"Non è possibile salvare: controllare i parametri."),  // 1177
    T(u"Non specificato"),  // 1178
    T(u"totali"),  // 1179
    T(u"all'ora"),  // 1180
    T(u"per 1/2 giornata"),  // 1181
    T(u"al giorno"),  // 1182
    T(u"Fisso"),  // 1183
    T(u"Listino"),  // 1184
    T(u"Automatico"),  // 1185
    T(u"Prezzo fisso"),  // 1186
    T(u""),  // 1187
    T(u"Espresso in"),  // 1188
    T(u"Il prezzo non verrà modificato in funzione della stagione, della posizione o della durata della permanenza."),  // 1189
    T(u"Prezzo base"),  // 1190
    T(u""),  // 1191
    T(u"Espresso in"),  // 1192
    T(u"Il prezzo base verrà modificato utilizzando i dati della stagione corrente, visibili nella scheda stagione."),  // 1193
    T(u"Il prezzo base verrà modificato utilizzando i dati della stagione corrente, visibili nella scheda stagione."),  // 1194
    T(u"Descrizione"),  // 1195
    T(u""),  // 1196
    T(u"Il nome è obbligatorio."),  // 1197
    T(u"Il valore digitato nel campo Quantità non è valido.."),  // 1198
    T(u"Non è possibile salvare l'immagine."),  // 1199
    T(u"Non è possibile salvare il listino prezzi."),  // 1200
    T(u"Nome"),  // 1201
    T(u"Prezzo"),  // 1202
    T(u"L'elenco è vuoto."),  // 1203
    T(u"1 pacchetto disponibile."),  // 1204
    T(u"%d pacchetti disponibili."),  // 1205
    T(u"1 pacchetto compatibile."),  // 1206
    T(u"Acquisti"),  // 1207
    T(u"Nessun acquisto"),  // 1208
    T(u"1 acquisto in data %s"),  // 1209
    T(u"1 acquisto"),  // 1210
    T(u"Ultimo %s, %d in totale"),  // 1211
    T(u"%d acquisti"),  // 1212
    T(u"Scheda"),  // 1213
    T(u"Acquisti"),  // 1214
    T(u"Nome"),  // 1215
    T(u"Indirizzo"),  // 1216
    T(u"Note"),  // 1217
    T(u"Altro"),  // 1218
    T(u"VIP"),  // 1219
    T(u"WhatsApp"),  // 1220
    T(u"Via e numero"),  // 1221
    T(u"CAP, Città, Provincia"),  // 1222
    T(u"Stato"),  // 1223
    T(u"Ingresso, Scala"),  // 1224
    T(u"Richieste, Necessità"),  // 1225
    T(u"Consente invio auguri/pubblicità"),  // 1226
    T(u"Non consente invio auguri/pubblicità"),  // 1227
    T(u"Arrivo"),  // 1228
    T(u"Permanenza"),  // 1229
    T(u"Annulla"),  // 1230
    T(u"Salva"),  // 1231
    T(u"Unica data possibile: %s."),  // 1232
    T(u"Periodo possibile: a partire dal %s per un massimo di %d giorni"),  // 1233
    T(u"1 giorno"),  // 1234
    T(u"%d giorni"),  // 1235
    T(u"Pagamenti"),  // 1236
    T(u"Indietro"),  // 1237
    T(u"Pagamenti"),  // 1238
    T(u"Chiuso / Pagato"),  // 1239
    T(u"Aperto / Non pagato"),  // 1240
    T(u"Acquisti"),  // 1241
    T(u"Versato"),  // 1242
    T(u"Residuo"),  // 1243
    T(u"Acquisti"),  // 1244
    T(u"Ultimo acquisto"),  // 1245
    T(u"Pagamenti"),  // 1246
    T(u"Ultimo pagamento"),  // 1247
    T(u"Prossimo pagamento"),  // 1248
    T(u"Data non specificata"),  // 1249
    T(u"Nessun pagamento previsto"),  // 1250
    T(u"Indietro"),  // 1251
    T(u"Salva"),  // 1252
    T(u"Nuovo acquisto"),  // 1253
    T(u"SubTotale"),  // 1254
    T(u"Sconti"),  // 1255
    T(u"Versato"),  // 1256
    T(u"Totale"),  // 1257
    T(u"Elimina"),  // 1258
    T(u"Pagato"),  // 1259
    T(u"Non è possibile applicare uno sconto."),  // 1260
    T(u"Totale prima dello sconto"),  // 1261
    T(u"Si desidera eliminare tutte le righe ?"),  // 1262
    T(u"Impossibile calcolare i totali."),  // 1263
    T(u"Si desidera chiudere senza salvare ?"),  // 1264
    T(u"Annulla"),  // 1265
    T(u"Pagamento"),  // 1266
    T(u"Importo"),  // 1267
    T(u"Data operazione"),  // 1268
    T(u"Pagato"),  // 1269
    T(u"Da pagare"),  // 1270
    T(u"Modifica pagamento"),  // 1271
    T(u"Aggiungi pagamento"),  // 1272
    T(u"Modello assente."),  // 1273
    T(u"Importo non valido."),  // 1274
    T(u"Pagamenti"),  // 1275
    T(u"Indietro"),  // 1276
    T(u"Prenotazione"),  // 1277
    T(u"Invia Email"),  // 1278
    T(u"Riepilogo"),  // 1279
    T(u"Indietro"),  // 1280
    T(u"Ospite"),  // 1281
    T(u"Numero di ospiti"),  // 1282
    T(u"Convenzione"),  // 1283
    T(u"Pacchetto"),  // 1284
    T(u"Prezzo"),  // 1285
    T(u"Cliente"),  // 1286
    T(u"Numero di ospiti"),  // 1287
    T(u"Seleziona Convenzione"),  // 1288
    T(u"Seleziona Pacchetto"),  // 1289
    T(u"Prezzo"),  // 1290
    T(u"Riepilogo"),  // 1291
    T(u"Nome ospite non specificato"),  // 1292
    T(u"Numero di ospiti non specificato"),  // 1293
    T(u"1 adulto"),  // 1294
    T(u"%d adulti"),  // 1295
    T(u"1 minore"),  // 1296
    T(u"%d minori"),  // 1297
    T(u"1 bambino"),  // 1298
    T(u"%d bambini"),  // 1299
    T(u"Non convenzionato"),  // 1300
    T(u"Convenzione non trovata!"),  // 1301
    T(u"Pacchetto non selezionato"),  // 1302
    T(u"Pacchetto non trovato!"),  // 1303
    T(u"Da pagare %m"),  // 1304
    T(u"Versato %m"),  // 1305
    T(u"Sconti %m"),  // 1306
    T(u"Errore: Prezzo non calcolato"),  // 1307
    T(u"1 giorno"),  // 1308
    T(u"%d giorni"),  // 1309
    T(u"Rimuovi"),  // 1310
    T(u"Remove"),  // 1311
    T(u"Salva"),  // 1312
    T(u"Per registrare un pagamento digitare importo e descrizione."),  // 1313
    T(u"Date"),  // 1314
    T(u"Prezzo"),  // 1315
    T(u"Spazi riservati"),  // 1316
    T(u"Risorse"),  // 1317
    T(u"Biglietto digitale"),  // 1318
    T(u"Ospite"),  // 1319
    T(u"Gruppo"),  // 1320
    T(u"Date"),  // 1321
    T(u"Permanenza"),  // 1322
    T(u"Stagione"),  // 1323
    T(u"Convenzione"),  // 1324
    T(u"Pacchetto"),  // 1325
    T(u"Pagato"),  // 1326
    T(u"Non pagato"),  // 1327
    T(u"Acquisti"),  // 1328
    T(u"Versato"),  // 1329
    T(u"Residuo"),  // 1330
    T(u"Invia all'ospite oppure chiedi all'ospite di fotografare questo codice che contiene le informazioni della prenotazione."),  // 1331
    T(u"Invia email"),  // 1332
    T(u"Annulla"),  // 1333
    T(u"Seleziona"),  // 1334
    T(u"Mostra pacchetti"),  // 1335
    T(u"Prezzo e Q.tà"),  // 1336
    T(u"Elenco"),  // 1337
    T(u"Aggiungi"),  // 1338
    T(u"Credito"),  // 1339
    T(u"€"),  // 1340
    T(u"Importi"),  // 1341
    T(u"Stato"),  // 1342
    T(u"Affitti"),  // 1343
    T(u"Altro"),  // 1344
    T(u"Pagamento"),  // 1345
    T(u"Spazi"),  // 1346
    T(u"Parziale/Da confermare"),  // 1347
    T(u"Scheda cliente"),  // 1348
    T(u"Nome non specificato"),  // 1349
    T(u"Modifica manuale dei totali"),  // 1350
    T(u"I dati possono essere esportati."),  // 1351
    T(u"Connetti questo dispositivo al Server locale"),  // 1352
    T(u"I dati sono conservati sul Server locale e sono accessibili da altri dispositivi. Il server locale deve essere installato e in esecuzione."),  // 1353
    T(u"Ricerca in corso.."),  // 1354
    T(u"Non trovato"),  // 1355
    T(u"Tocca per trovare il server"),  // 1356
    T(u"E' necessario l'indirizzo del Server. Usare \"Inquadra e Connetti\" oppure digitare l'indirizzo."),  // 1357
    T(u"L'indirizzo del Server non è valido."),  // 1358
    T(u"Selezionare la posizione dei dati"),  // 1359
    T(u"Si desidera eliminare le informazioni di connessione alla rete ?"),  // 1360
    T(u"Errore: Le informazioni di connessione alla rete non sono state eliminate."),  // 1361
    T(u"Leale"),  // 1362
    T(u""),  // 1363
    T(u"Importante"),  // 1364
    T(u""),  // 1365
    T(u"Disabilità"),  // 1366
    T(u""),  // 1367
    T(u"Animali"),  // 1368
    T(u""),  // 1369
    T(u"Segnalato"),  // 1370
    T(u""),  // 1371
    T(u"Posto:"),  // 1372
    T(u"fila: %d, numero: %d"),  // 1373
    T(u"gruppo"),  // 1374
    T(u"Ulteriore periodo"),  // 1375
    T(u"Secondo periodo: La data finale è precedente alla data iniziale."),  // 1376
    T(u"La data iniziale del secondo periodo è inclusa nel primo periodo."),  // 1377
    T(u"La data finale del secondo periodo è inclusa nel primo periodo."),  // 1378
    T(u"Secondo periodo: Date già usate."),  // 1379
    T(u"Il secondo periodo deve essere successivo rispetto al primo periodo."),  // 1380
    T(u"Codice fiscale"),  // 1381
    T(u"Partita IVA"),  // 1382
    T(u"Arrivo"),  // 1383
    T(u""),  // 1384
    T(u"Editazione topologia"),  // 1385
    T(u"Stato"),  // 1386
    T(u"Clienti"),  // 1387
    T(u"%d posti"),  // 1388
    T(u"Dettagli"),  // 1389
    T(u"Ingresso"),  // 1390
    T(u"Elimina"),  // 1391
    T(u"Prenotato da"),  // 1392
    T(u"Occupato da"),  // 1393
    T(u"Registrare l'ingresso del cliente ?"),  // 1394
    T(u"Nome"),  // 1395
    T(u"Recapiti"),  // 1396
    T(u"Fiscale"),  // 1397
    T(u"Indirizzo"),  // 1398
    T(u"Codice fiscale"),  // 1399
    T(u"Partita IVA"),  // 1400
    T(u"Note"),  // 1401
    T(u"Attiva"),  // 1402
    T(u"Sospesa"),  // 1403
    T(u"Disabilitata"),  // 1404
    T(u"Selezionare lo stato della convenzione."),  // 1405
    T(u"Riavviare la App."),  // 1406
    T(u"Da"),  // 1407
    T(u"A"),  // 1408
    T(u"Codice %s"),  // 1409
    T(u"Num. %d"),  // 1410
    T(u"in %s:"),  // 1411
    T(u"nel gruppo %s:"),  // 1412
    T(u"Risorsa non identificata"),  // 1413
    T(u"Q.tà: %d"),  // 1414
    T(u"Da "),  // 1415
    T(u"A "),  // 1416
    T(u"Pacchetto non identificato"),  // 1417
    T(u"Ulteriori acquisti"),  // 1418
    T(u"Dettagli"),  // 1419
    T(u"Arrivo"),  // 1420
    T(u"Partenza"),  // 1421
    T(u"Non specificato"),  // 1422
    T(u"Tutte le stagioni"),  // 1423
    T(u"Listino base"),  // 1424
    T(u"Non specificato"),  // 1425
    T(u"Mattina"),  // 1426
    T(u"Pomeriggio"),  // 1427
    T(u"Mezza giornata"),  // 1428
    T(u"Giorno intero"),  // 1429
    T(u"Festivi"),  // 1430
    T(u"Feriali"),  // 1431
    T(u"Settimanale"),  // 1432
    T(u"Magg. Pref."),  // 1433
    T(u"Magg. Fest."),  // 1434
    T(u"Stagionale"),  // 1435
    T(u"Modifica non consentita."),  // 1436
    T(u"Non esiste una stagione che include la data iniziale %s."),  // 1437
    T(u"1 giorno nella stagione %s"),  // 1438
    T(u"%d giorni nella stagione %s"),  // 1439
    T(u"+1 giorno nella stagione %s perché non esiste una stagione successiva."),  // 1440
    T(u"+%d giorni nella stagione %s perché non esiste una stagione successiva."),  // 1441
    T(u"Non specificato"),  // 1442
    T(u"Quantità"),  // 1443
    T(u"Ore"),  // 1444
    T(u"Giorni"),  // 1445
    T(u"Date"),  // 1446
    T(u"Non specificato"),  // 1447
    T(u"Stagioni"),  // 1448
    T(u"File"),  // 1449
    T(u"Non specificato"),  // 1450
    T(u"Prezzo con IVA"),  // 1451
    T(u"Prezzo senza IVA"),  // 1452
    T(u"Percentuale"),  // 1453
    T(u"Quantità"),  // 1454
    T(u"RigaUdM %d"),  // 1455
    T(u"ColonnaUdM %d"),  // 1456
    T(u"CellaUdM %d"),  // 1457
    T(u"Errore: Indice base 0 della colonna (%d) eccede i vincoli (Numero di colonne: %d)."),  // 1458
    T(u"Errore: Indice base 0 della colonna (%d) diverso da quello atteso (%d)."),  // 1459
    T(u""),  // 1460
    T(u""),  // 1461
    T(u""),  // 1462
    T(u"pezzo"),  // 1463
    T(u"pezzi"),  // 1464
    T(u"pz"),  // 1465
    T(u"ora"),  // 1466
    T(u"ore"),  // 1467
    T(u"h"),  // 1468
    T(u"giorno"),  // 1469
    T(u"giorni"),  // 1470
    T(u"gg"),  // 1471
    T(u"Err: UdM %d non implementata."),  // 1472
    T(u"Errore: Indice base 0 della riga (%d) eccede i vincoli (Numero di righe: %d)."),  // 1473
    T(u"Errore: Indice base 0 della riga (%d) diverso da quello atteso (%d)."),  // 1474
    T(u"Riga %d"),  // 1475
    T(u"Gruppo %s"),  // 1476
    T(u"Fila %d"),  // 1477
    T(u"File %d - %d"),  // 1478
    T(u"Quantità"),  // 1479
    T(u"Prezzo per ora"),  // 1480
    T(u"Percentuale"),  // 1481
    T(u"Prezzo al giorno"),  // 1482
    T(u"Prezzo per il periodo specificato"),  // 1483
    T(u"vuoto"),  // 1484
    T(u"Senza nome"),  // 1485
    T(u"Il prezzo non è stato determinato perché la riga è assente nel listino \"%s\". Se è stata aggiunta una Stagione aggiornare il listino."),  // 1486
    T(u"Il prezzo non è stato determinato perché la colonna (valore %d) è assente nel listino \"%s\"."),  // 1487
    T(u"Il prezzo non è stato determinato perché non esiste nel listino \"%s\"."),  // 1488
    T(u"Errore: L'unità di misura della colonna nella griglia prezzi è \"%s\", attesa \"%s\"."),  // 1489
    T(u"Errore: La griglia prezzi non contiene righe compatibili. Righe_UdM: %s, atteso: %s."),  // 1490
    T(u"Errore: La griglia prezzi non contiene la fila desiderata (%d). Totale righe: %d."),  // 1491
    T(u"Errore: Entità assenti."),  // 1492
    T(u"Errore: Numero di giorni assente."),  // 1493
    T(u"La griglia prezzi \"File X Date\" non può essere usata: Disabilitata."),  // 1494
    T(u"La griglia prezzi \"File X Date\" non può essere usata: Lettura entità fallita."),  // 1495
    T(u"La griglia prezzi \"File X Date\" non può essere usata: Colonne 1g, 7gg, 14gg, 30gg inesistenti o non compilate."),  // 1496
    T(u"Errore: Listino non specificato."),  // 1497
    T(u"Errore: Il listino non contiene i prezzi per la stagione \"%s\" (%s - %s)."),  // 1498
    T(u"Errore: Non esiste un griglia prezzi per la stagione \"%s\"."),  // 1499
    T(u"Errore: Stagioni non individuate. Giorno iniziale: %s, numero di giorni: %d."),  // 1500
    T(u"Il prezzo non può essere determinato perché non sono state trovate Stagioni."),  // 1501
    T(u"Per determinare il prezzo è stata osservata una stagione, da %s a %s."),  // 1502
    T(u"Per determinare il prezzo sono state osservate %d stagioni, da %s a %s."),  // 1503
    T(u"Fila per listino"),  // 1504
    T(u""),  // 1505
    T(u"Codice"),  // 1506
    T(u""),  // 1507
    T(u"Fila per listino deve essere un numero intero maggiore di 0."),  // 1508
    T(u"Il codice \"%s\" è già utilizzato. Digitare un codice univoco."),  // 1509
    T(u"Pulisci valori"),  // 1510
    T(u"Copia"),  // 1511
    T(u"Incolla"),  // 1512
    T(u"Eliminare tutti i prezzi dalla tabella prezzi ?"),  // 1513
    T(u"Sostituire la tabella prezzi ?"),  // 1514
    T(u"La tabella prezzi è stata copiata. Selezionare una tabella prezzi e premere Incolla"),  // 1515
    T(u"La tabella prezzi è stata sostituita."),  // 1516
    T(u"Errore: La tabella prezzi non è stata sostituita."),  // 1517
    T(u"La data iniziale %s è già utilizzata dalla stagione \"%s\"."),  // 1518
    T(u"La data finale %s è già utilizzata dalla stagione \"%s\"."),  // 1519
    T(u"La date sono già utilizzate dalla stagione \"%s\"."),  // 1520
    T(u"Sfuma occupati"),  // 1521
    T(u"Salva"),  // 1522
    T(u"Annulla"),  // 1523
    T(u"File e Settori"),  // 1524
    T(u"Fila %d"),  // 1525
    T(u"File %d - %d"),  // 1526
    T(u"Elimina"),  // 1527
    T(u"Si desidera eliminare la riga %s ?"),  // 1528
    T(u"Aggiungi"),  // 1529
    T(u"Non è possibile aggiungere ulteriori righe."),  // 1530
    T(u"Non è possibile eliminare la riga."),  // 1531
    T(u"Fila iniziale"),  // 1532
    T(u"Colonna iniziale"),  // 1533
    T(u"Fila iniziale non selezionata."),  // 1534
    T(u"Colonna iniziale non selezionata."),  // 1535
    T(u"Liberi"),  // 1536
    T(u"Occupati"),  // 1537
    T(u"Attesi"),  // 1538
    T(u"Chiudi"),  // 1539
    T(u"Invia riepilogo"),  // 1540
    T(u"Ospiti"),  // 1541
    T(u"Convenzione"),  // 1542
    T(u"Pacchetto"),  // 1543
    T(u"Periodo"),  // 1544
    T(u"Tocca la data iniziale."),  // 1545
    T(u"Tocca la data finale."),  // 1546
    T(u"Targa veicoli"),  // 1547
    T(u"Cerca.."),  // 1548
    T(u"Non specificato"),  // 1549
    T(u"Tutte le spiagge"),  // 1550
    T(u"Non specificato."),  // 1551
    T(u"Tocca ciascun posto per selezionarlo o deselezionarlo."),  // 1552
    T(u"I posti sono selezionati in base alla fila indicata nella Topologia."),  // 1553
    T(u"Si desidera deselezionare tutti i posti?"),  // 1554
    T(u"Si desidera selezionare i posti in base alla fila indicata nella topologia?"),  // 1555
    T(u"Spiaggia"),  // 1556
    T(u"Selezionare la spiaggia."),  // 1557
    T(u"Prima di modificare i prezzi è necessario selezionare la spiaggia."),  // 1558
    T(u"Listino senza nome"),  // 1559
    T(u"File x Giorni"),  // 1560
    T(u"File x Date"),  // 1561
    T(u"File x Stagionale"),  // 1562
    T(u"Usata"),  // 1563
    T(u"Non usata"),  // 1564
    T(u"Errore: Non esiste il prezzo \"Mattina\" per la stagione \"%s\"."),  // 1565
    T(u"Errore: Non esiste il prezzo \"Pomeriggio\" per la stagione \"%s\"."),  // 1566
    T(u"Chiudi"),  // 1567
    T(u"1 o più gg"),  // 1568
    T(u"Mattina"),  // 1569
    T(u"Pomeriggio"),  // 1570
    T(u"Selezionare la \"Fila iniziale\"."),  // 1571
    T(u"Selezionare la \"Colonna iniziale\"."),  // 1572
    T(u"Si desidera eliminare la risorsa \"%s\" dal pacchetto ?"),  // 1573
    T(u"Chiudi"),  // 1574
    T(u"Utenti"),  // 1575
    T(u"Salva"),  // 1576
    T(u"Annulla"),  // 1577
    T(u"Utente"),  // 1578
    T(u"Nome"),  // 1579
    T(u"Password"),  // 1580
    T(u"Telefono"),  // 1581
    T(u"Email"),  // 1582
    T(u"Nome visualizzato"),  // 1583
    T(u"Opzionale. Lasciare vuoto per utilizzare il nome utente."),  // 1584
    T(u"Codice prenotazione"),  // 1585
    T(u"Opzionale. Consente di identificare l'operatore che ha registrato la prenotazione."),  // 1586
    T(u"Utente abilitato"),  // 1587
    T(u"Utente non abilitato"),  // 1588
    T(u"Modello assente."),  // 1589
    T(u"Il nome è obbligatorio."),  // 1590
    T(u"Il nome è già utilizzato."),  // 1591
    T(u"Non specificato"),  // 1592
    T(u"Amministratore"),  // 1593
    T(u"Collaboratore livello A"),  // 1594
    T(u"Collaboratore livello B"),  // 1595
    T(u"Ruolo utente %d non implementato"),  // 1596
    T(u"Tel: %s"),  // 1597
    T(u"Email: %s"),  // 1598
    T(u"Amministratore"),  // 1599
    T(u"Collaboratore 1"),  // 1600
    T(u"Controllo"),  // 1601
    T(u"Accesso"),  // 1602
    T(u"Informazioni"),  // 1603
    T(u"Nome"),  // 1604
    T(u"Recapiti"),  // 1605
    T(u"Immagine"),  // 1606
    T(u"Azienda"),  // 1607
    T(u"Topologia"),  // 1608
    T(u"Stagioni"),  // 1609
    T(u"Risorse"),  // 1610
    T(u"Pacchetti"),  // 1611
    T(u"Convenzioni"),  // 1612
    T(u"Listino"),  // 1613
    T(u"Configurazione"),  // 1614
    T(u"Utenti"),  // 1615
    T(u"Collaboratori"),  // 1616
    T(u"Numeri utili"),  // 1617
    T(u"Articoli"),  // 1618
    T(u"Menu"),  // 1619
    T(u"Altro1"),  // 1620
    T(u"Altro2"),  // 1621
    T(u"Altro3"),  // 1622
    T(u"Utente non connesso."),  // 1623
    T(u"Utente non dispone di autorizzazioni necessarie."),  // 1624
    T(u"Aprire la pagina Twitter nel browser esterno?"),  // 1625
    T(u"Aprire la pagina Facebook nel browser esterno?"),  // 1626
    T(u"Aprire la pagina nel browser esterno?"),  // 1627
    T(u"Nome"),  // 1628
    T(u"Risorse"),  // 1629
    T(u"Pacchetti"),  // 1630
    T(u"Il ruolo è obbligatorio."),  // 1631
    T(u"Nome utente"),  // 1632
    T(u"Password"),  // 1633
    T(u"Prestare attenzione a maiuscole e minuscole nella password in quanto sono considerate differenti."),  // 1634
    T(u"Telefono"),  // 1635
    T(u"Email"),  // 1636
    T(u"Chiudi"),  // 1637
    T(u"Filtro"),  // 1638
    T(u"Clienti"),  // 1639
    T(u"Elenco clienti"),  // 1640
    T(u"Cerca"),  // 1641
    T(u"Sposta velocemente"),  // 1642
    T(u"Posizione"),  // 1643
    T(u"Caratteristiche"),  // 1644
    T(u"Situazione Arrivi e Partenze"),  // 1645
    T(u"Attesi"),  // 1646
    T(u"Arrivati"),  // 1647
    T(u"Partenze"),  // 1648
    T(u"Nome non specificato"),  // 1649
    T(u"1 giorno"),  // 1650
    T(u"%d giorni"),  // 1651
    T(u"Tel"),  // 1652
    T(u"Arrivati mattina"),  // 1653
    T(u"Arrivati pomeriggio"),  // 1654
    T(u"Ospiti arrivati: 0"),  // 1655
    T(u"Attesi mattina"),  // 1656
    T(u"Attesi pomeriggio"),  // 1657
    T(u"Ospiti attesi: 0"),  // 1658
    T(u"Partenze mattina"),  // 1659
    T(u"Partenze pomeriggio"),  // 1660
    T(u"Ospiti in partenza: 0"),  // 1661
    T(u"Nessuna risorsa per gli ospiti attesi."),  // 1662
    T(u"Mattina - Risorse per gli ospiti attesi"),  // 1663
    T(u"Pomeriggio - Risorse per gli ospiti attesi"),  // 1664
    T(u"La scheda prenotazione non contiene il telefono."),  // 1665
    T(u"Arrivi e Partenze"),  // 1666
    T(u"Indietro"),  // 1667
    T(u"Aggiorna"),  // 1668
    T(u"Elenco"),  // 1669
    T(u"Vista"),  // 1670
    T(u"Risorse"),  // 1671
    T(u"Selezionare la data e premere il pulsante [Aggiorna]."),  // 1672
    T(u"Spiaggia senza nome"),  // 1673
    T(u"Nessuna spiaggia selezionata"),  // 1674
    T(u"Stai osservando la %s."),  // 1675
    T(u"Stai osservando la spiaggia \"%s\"."),  // 1676
    T(u"Nessun arrivo previsto in questa spiaggia."),  // 1677
    T(u"1 arrivo previsto in questa spiaggia."),  // 1678
    T(u"%d arrivi previsti in questa spiaggia."),  // 1679
    T(u"Nessun ospite arrivato in questa spiaggia."),  // 1680
    T(u"1 ospite arrivato in questa spiaggia."),  // 1681
    T(u"%d ospiti arrivati in questa spiaggia."),  // 1682
    T(u"Nessuna partenza prevista in questa spiaggia."),  // 1683
    T(u"1 partenza prevista in questa spiaggia."),  // 1684
    T(u"%d partenze previste in questa spiaggia."),  // 1685
    T(u"0 attesi"),  // 1686
    T(u"1 atteso"),  // 1687
    T(u"%d attesi"),  // 1688
    T(u"0 arrivati"),  // 1689
    T(u"1 arrivato"),  // 1690
    T(u"%d arrivati"),  // 1691
    T(u"0 partenze"),  // 1692
    T(u"1 partenza"),  // 1693
    T(u"%d partenze"),  // 1694
    T(u"Data: %s"),  // 1695
    T(u"Elimina prenotazione"),  // 1696
    T(u"Seleziona utente.."),  // 1697
    T(u"1 gruppo"),  // 1698
    T(u"%d gruppi"),  // 1699
    T(u"Gruppi"),  // 1700
    T(u"Aggiungere almeno un gruppo"),  // 1701
    T(u"Gruppo"),  // 1702
    T(u"Occupazione"),  // 1703
    T(u"Fila e posto"),  // 1704
    T(u"Codice"),  // 1705
    T(u"Num. gruppo"),  // 1706
    T(u"Num. spiaggia"),  // 1707
    T(u"1 posto"),  // 1708
    T(u"%d posti"),  // 1709
    T(u"Ombrellone paglia marrone"),  // 1710
    T(u"Lettino verde"),  // 1711
    T(u"Cabina marrone"),  // 1712
    T(u"Connetti questo dispositivo al Server di rete"),  // 1713
    T(u"Connetti al Server di rete"),  // 1714
    T(u"I dati sono conservati sul server di rete. Più dispositivi possono essere usati contemporaneamente. Il server di rete deve essere installato e in esecuzione."),  // 1715
    T(u"  Bambini: %d"),  // 1716
    T(u"bambino"),  // 1717
    T(u"bambini"),  // 1718
    T(u"Cabina"),  // 1719
    T(u"Attr. immersioni"),  // 1720
    T(u"Lettino battigia"),  // 1721
    T(u"Materassino"),  // 1722
    T(u"Attr. nuoto"),  // 1723
    T(u"Ombrellone paglia"),  // 1724
    T(u"Pedalò"),  // 1725
    T(u"Attr. giochi"),  // 1726
    T(u"Telo"),  // 1727
    T(u"Tenda"),  // 1728
    T(u"Vasca"),  // 1729
    T(u"Arrivi e Partenze"),  // 1730
    T(u"Specificare il ruolo di questo dispositivo: primario o secondario."),  // 1731
    T(u"Applica"),  // 1732
    T(u"Arrivi e Partenze"),  // 1733
    T(u"Attesi"),  // 1734
    T(u"Arrivati"),  // 1735
    T(u"Partenze"),  // 1736
    T(u"Espandi"),  // 1737
    T(u"Seleziona spiaggia.."),  // 1738
    T(u"Seleziona spiaggia"),  // 1739
    T(u"Annulla"),  // 1740
    T(u"Riepilogo"),  // 1741
    T(u"Chiudi"),  // 1742
    T(u"Avvia"),  // 1743
    T(u"Non sono presenti risultati nel periodo osservato."),  // 1744
    T(u"Indietro"),  // 1745
    T(u"Indietro"),  // 1746
    T(u"Risultati"),  // 1747
    T(u"Scheda"),  // 1748
    T(u"Impostazioni"),  // 1749
    T(u"Chiudi"),  // 1750
    T(u"Ordina per"),  // 1751
    T(u"Nome"),  // 1752
    T(u"Data"),  // 1753
    T(u"Acquisti"),  // 1754
    T(u"Da pagare"),  // 1755
    T(u"Attributi"),  // 1756
    T(u"Altro"),  // 1757
    T(u"Mostra giornalieri"),  // 1758
    T(u"Non mostrare giornalieri"),  // 1759
    T(u"Non mostrare giornalieri"),  // 1760
    T(u"Filtro importo totale non usato"),  // 1761
    T(u"Mostra i clienti che hanno acquistato per almeno"),  // 1762
    T(u"Filtro importo residuo non usato"),  // 1763
    T(u"Mostra i clienti che devono almeno"),  // 1764
    T(u"Filtro permanenza prevista non usato"),  // 1765
    T(u"Mostra i clienti che rimangono"),  // 1766
    T(u"1 giorno"),  // 1767
    T(u"%d giorni"),  // 1768
    T(u" (1 cliente)"),  // 1769
    T(u" (%d clienti)"),  // 1770
    T(u"Nome"),  // 1771
    T(u"Periodo"),  // 1772
    T(u"Icona"),  // 1773
    T(u"Due valori"),  // 1774
    T(u"giorni"),  // 1775
    T(u"min"),  // 1776
    T(u"max"),  // 1777
    T(u"Annulla"),  // 1778
    T(u"Salva"),  // 1779
    T(u"Aggiungi una colonna"),  // 1780
    T(u"Elimina"),  // 1781
    T(u"Espresso in"),  // 1782
    T(u"Salva"),  // 1783
    T(u"Annulla"),  // 1784
    T(u"Errore: Modello assente."),  // 1785
    T(u"E' necessario digitare una legenda per identificare la riga."),  // 1786
    T(u"La legenda è già utilizzata per identificare un riga diversa."),  // 1787
    T(u"E' necessario digitare una legenda per identificare la colonna."),  // 1788
    T(u"La legenda è già utilizzata per identificare un colonna diversa."),  // 1789
    T(u"E' necessario digitare un valore numerico valido."),  // 1790
    T(u"Errore: Non è possibile salvare."),  // 1791
    T(u"Crea nuovo pacchetto"),  // 1792
    T(u"Il pacchetto riguarda la seguente spiaggia"),  // 1793
    T(u"Annulla"),  // 1794
    T(u"Avanti"),  // 1795
    T(u"Seleziona una o più risorse"),  // 1796
    T(u"Annulla"),  // 1797
    T(u"Indietro"),  // 1798
    T(u"Avanti"),  // 1799
    T(u"Nome del pacchetto"),  // 1800
    T(u"Annulla"),  // 1801
    T(u"Indietro"),  // 1802
    T(u"Avanti"),  // 1803
    T(u"Prezzo del pacchetto"),  // 1804
    T(u"Annulla"),  // 1805
    T(u"Indietro"),  // 1806
    T(u"Avanti"),  // 1807
    T(u"Conferma"),  // 1808
    T(u"Annulla"),  // 1809
    T(u"Indietro"),  // 1810
    T(u"Salva"),  // 1811
    T(u"Premere il pulsante [Salva] per registrare il nuovo pacchetto"),  // 1812
    T(u"Selezionare una spiaggia"),  // 1813
    T(u"Non è stata aggiunta alcuna risorsa. Si desidera continuare ?"),  // 1814
    T(u"Selezionare una spiaggia."),  // 1815
    T(u"Errore: Non è possibile salvare."),  // 1816
    T(u"Non determinato"),  // 1817
    T(u"Il progetto è sincronizzato"),  // 1818
    T(u"Client più recente"),  // 1819
    T(u"Server più recente"),  // 1820
    T(u"-data non specificata-"),  // 1821
    T(u"-data non specificata-"),  // 1822
    T(u"Non specificato"),  // 1823
    T(u"Da questo dispositivo al Server"),  // 1824
    T(u"Dal Server a questo dispositivo"),  // 1825
    T(u"Direzione %d non implementata!"),  // 1826
    T(u"Operazione ORM avviata (%s).."),  // 1827
    T(u"ERRORE: Controller connessione non pronto!"),  // 1828
    T(u"  DbMode: %s;"),  // 1829
    T(u"  ConnectionStatus: %s;"),  // 1830
    T(u"  ConnectionStatus DateTime: %s;"),  // 1831
    T(u"  IsConnected: %s;"),  // 1832
    T(u"  Server name: %s;"),  // 1833
    T(u"  Cfg address: %s;"),  // 1834
    T(u"Errore: Non è possibile leggere il progetto dal server perché il controller ORM non è pronto."),  // 1835
    T(u"Errore: Lettura del progetto dal server fallita."),  // 1836
    T(u"Lettura del progetto Id: %d."),  // 1837
    T(u"Errore: Non è possibile aggiornare il progetto sul server perché il controller ORM non è pronto."),  // 1838
    T(u"Errore: Aggiornamento del progetto sul server fallito."),  // 1839
    T(u"La configurazione della cache del progetto non esiste ed è stata creata."),  // 1840
    T(u"Non è possibile utilizzare il progetto su questo dispositivo."),  // 1841
    T(u"La configurazione di controllo della copia del progetto non esiste."),  // 1842
    T(u"La configurazione di controllo della copia del progetto è rotta."),  // 1843
    T(u"La configurazione di controllo della copia del progetto è stata invalidata in data %s."),  // 1844
    T(u"Ultima sincronizzazione del progetto in data %s, direzione: %s."),  // 1845
    T(u"Il progetto non risulta sincronizzato."),  // 1846
    T(u"La configurazione di controllo della copia del progetto non contiene un riferimento al progetto sul server."),  // 1847
    T(u"La configurazione di controllo della copia del progetto non è utilizzabile."),  // 1848
    T(u"Non è necessario determinare se il progetto è sincronizzato perché la configurazione di controllo non contiene informazioni su un progetto esistente."),  // 1849
    T(u"Errore: Non è possibile determinare se il progetto è sincronizzato perché la lettura del progetto dal server è fallita."),  // 1850
    T(u"Non è possibile determinare il progetto più recente: "),  // 1851
    T(u"Impossibile leggere la configurazione di controllo della copia del progetto."),  // 1852
    T(u"La configurazione di controllo della copia del progetto non contiene un riferimento al progetto sul server."),  // 1853
    T(u"Errore di lettura del progetto dal server."),  // 1854
    T(u"Si è verificato un errore."),  // 1855
    T(u"Modelli assenti."),  // 1856
    T(u"Comparazione tra la data di invalidazione della cache e il server:"),  // 1857
    T(u"Comparazione tra la data di ultima sincronizzazione della cache e il server:"),  // 1858
    T(u"La copia locale del progetto è stata invalidata in data %s."),  // 1859
    T(u"La copia locale del progetto è valida."),  // 1860
    T(u"La data di ultima modifica del progetto sul server è assente."),  // 1861
    T(u"Il progetto è sincronizzato."),  // 1862
    T(u"Il progetto non è sincronizzato."),  // 1863
    T(u"  -Informazioni sulla copia locale-"),  // 1864
    T(u"  -Informazioni sul progetto remoto-"),  // 1865
    T(u"Lettura del progetto dal server.."),  // 1866
    T(u"Deallocazione dati.."),  // 1867
    T(u"Caricamento dati.."),  // 1868
    T(u"Importazione Azienda.."),  // 1869
    T(u"Importazione Stagioni.."),  // 1870
    T(u"Importazione Convenzioni.."),  // 1871
    T(u"Importazione Risorse.."),  // 1872
    T(u"Importazione Pacchetti.."),  // 1873
    T(u"Importazione Topologia.."),  // 1874
    T(u"Importazione Listino.."),  // 1875
    T(u"Importazione Configurazione.."),  // 1876
    T(u"Importazione Utenti.."),  // 1877
    T(u"Importazione Collaboratori.."),  // 1878
    T(u"Importazione Numeri utili.."),  // 1879
    T(u"Importazione Articoli.."),  // 1880
    T(u"Importazione Menu.."),  // 1881
    T(u"Importazione Altro #1.."),  // 1882
    T(u"Importazione Altro #2.."),  // 1883
    T(u"Importazione Altro #3.."),  // 1884
    T(u"Importazione dati terminata.."),  // 1885
    T(u"Errore: Lettura del progetto dal server."),  // 1886
    T(u"Errore: Importazione dati del progetto."),  // 1887
    T(u"Errore: Scrittura configurazione di controllo."),  // 1888
    T(u"Errore: Importazione del progetto fallita."),  // 1889
    T(u"Importazione del progetto terminata correttamente."),  // 1890
    T(u"Passo non implementato."),  // 1891
    T(u"Aggiornamento del progetto sul server.."),  // 1892
    T(u"Errore: Non è possibile aggiornare il progetto sul server: Id assente."),  // 1893
    T(u"Aggiornamento del progetto dal server fallito: lettura del server fallita."),  // 1894
    T(u"ERRORE: Lettura del progetto aggiornato fallito. Riprovo.."),  // 1895
    T(u"Errore durante l'aggiornamento del progetto sul server."),  // 1896
    T(u"Impossibile leggere il progetto aggiornato."),  // 1897
    T(u"Impossibile salvare la configurazione della cache del progetto."),  // 1898
    T(u"Il progetto è stato aggiornato."),  // 1899
    T(u"Il progetto non è stato aggiornato."),  // 1900
    T(u"Errore: Aggiornamento del progetto dal server fallito."),  // 1901
    T(u"Nessun log disponibile"),  // 1902
    T(u"Log più recente: %s"),  // 1903
    T(u"Indietro"),  // 1904
    T(u"Backup disponibili"),  // 1905
    T(u"Elimina tutti"),  // 1906
    T(u"Nuovo backup"),  // 1907
    T(u"Elenco"),  // 1908
    T(u"Esporta"),  // 1909
    T(u"Elimina"),  // 1910
    T(u"Elimina"),  // 1911
    T(u"Ripristina"),  // 1912
    T(u"L'operazione non può essere annullata."),  // 1913
    T(u"Si desidera creare ora una copia di sicurezza locale del Progetto?"),  // 1914
    T(u"La copia di sicurezza verrà conservata su questo dispositivo."),  // 1915
    T(u"Backup eseguito."),  // 1916
    T(u"Errore: Backup fallito."),  // 1917
    T(u"Verrà eliminata una copia di sicurezza."),  // 1918
    T(u"Verranno eliminate %d copie di sicurezza."),  // 1919
    T(u"Si desidera eliminare tutte le copie di sicurezza locali del Progetto?"),  // 1920
    T(u"Si desidera ripristinare la copia di sicurezza locale del Progetto?"),  // 1921
    T(u"Data della copia: %s"),  // 1922
    T(u"Ripristino eseguito."),  // 1923
    T(u"Ripristino eseguito. Riavvio necessario."),  // 1924
    T(u"Errore: Ripristino fallito."),  // 1925
    T(u"Indietro"),  // 1926
    T(u"Prenotazioni"),  // 1927
    T(u"Prenotazioni registrate sul server"),  // 1928
    T(u"Errore!"),  // 1929
    T(u"Dettagli"),  // 1930
    T(u"Elenco"),  // 1931
    T(u"Prenotazioni"),  // 1932
    T(u"Esporta"),  // 1933
    T(u"Elimina tutte"),  // 1934
    T(u"ATTENZIONE: Verranno eliminate tutte le prenotazioni."),  // 1935
    T(u"ATTENZIONE: Verranno eliminate tutte le prenotazioni \"%s\"."),  // 1936
    T(u"L'operazione non può essere annullata."),  // 1937
    T(u"Eliminazione non riuscita!"),  // 1938
    T(u"Annulla"),  // 1939
    T(u"Conferma sovrascrittura"),  // 1940
    T(u"Questo dispositivo"),  // 1941
    T(u"Server"),  // 1942
    T(u"Procedendo verrà sovrascritto il progetto su questo dispositivo."),  // 1943
    T(u"Se questo dispositivo viene usato per creare il progetto, spegnere."),  // 1944
    T(u"Annulla"),  // 1945
    T(u"Procedi"),  // 1946
    T(u"Conferma sovrascrittura"),  // 1947
    T(u"Questo dispositivo"),  // 1948
    T(u"Server"),  // 1949
    T(u"Procedendo verrà sovrascritto il progetto sul server."),  // 1950
    T(u"Il progetto verrà distribuito a tutti i dispositivi collegati."),  // 1951
    T(u"Annulla"),  // 1952
    T(u"Procedi"),  // 1953
    T(u"Indietro"),  // 1954
    T(u"Informazioni"),  // 1955
    T(u"Mancano le informazioni per la connessione al server."),  // 1956
    T(u"Ottieni un codice di connessione con la funzione Inquadra e Connetti."),  // 1957
    T(u"Lettura del server non riuscita."),  // 1958
    T(u"Non è possibile leggere i progetti presenti sul server."),  // 1959
    T(u"Sul server è presente più di un progetto: deve essere presente un solo progetto."),  // 1960
    T(u"Sul server non è presente un progetto: un dispositivo amministratore deve creare il progetto."),  // 1961
    T(u"Sul server è presente più di un progetto: deve essere presente un solo progetto."),  // 1962
    T(u"Impossibile leggere il progetto sul server."),  // 1963
    T(u"Impossibile aggiornare il progetto sul server."),  // 1964
    T(u"Impossibile eseguire la copia di sicurezza locale."),  // 1965
    T(u"E' necessario indicare se questo dispostivo ha ruolo primario o secondario."),  // 1966
    T(u"Il server non contiene il progetto, oppure impossibile connettersi al server."),  // 1967
    T(u"Sincronizzazione del dispositivo.."),  // 1968
    T(u"Salvataggio del progetto in corso.."),  // 1969
    T(u"Sincronizzazione del dispositivo.."),  // 1970
    T(u"Salvataggio del progetto eseguito."),  // 1971
    T(u"Sincronizzazione del dispositivo"),  // 1972
    T(u"Errore: Impossibile salvare il progetto sul server."),  // 1973
    T(u"Sincronizzazione del dispositivo"),  // 1974
    T(u"Terminato."),  // 1975
    T(u"Sincronizzazione del dispositivo"),  // 1976
    T(u"Riuscito."),  // 1977
    T(u"La procedura è stata annullata dall'utente."),  // 1978
    T(u"RIUSCITO"),  // 1979
    T(u"NON RIUSCITO"),  // 1980
    T(u"Procedura di sincronizzazione chiusa. Risultato: %s."),  // 1981
    T(u"Si desidera annullare la procedura?"),  // 1982
    T(u"Non sarà possibile utilizzare la App."),  // 1983
    T(u"L'utente ha premuto il pulsante [Procedi] per confermare la sovrascrittura del progetto su questo dispositivo."),  // 1984
    T(u"L'utente ha premuto il pulsante [Procedi] per confermare la sovrascrittura del progetto sul server."),  // 1985
    T(u"Errore: Non è possibile sovrascrivere il progetto su questo dispositivo perché l'identificatore del progetto è assente!"),  // 1986
    T(u"Errore: La copia di sicurezza del progetto locale è fallita."),  // 1987
    T(u"Non è possibile continuare la sincronizzazione del progetto."),  // 1988
    T(u"Non è possibile proseguire: Identificatore del progetto sul server assente."),  // 1989
    T(u"Il progetto sul server è stato aggiornato."),  // 1990
    T(u"Annulla"),  // 1991
    T(u"Importazione del progetto"),  // 1992
    T(u"Questo dispositivo non è connesso al server."),  // 1993
    T(u"Importazione in corso."),  // 1994
    T(u"Importazione del progetto (%d).."),  // 1995
    T(u"Errore: Importazione non eseguita."),  // 1996
    T(u"Importazione del progetto in corso.."),  // 1997
    T(u"Lettura del server.."),  // 1998
    T(u"Eliminazione del progetto locale.."),  // 1999
    T(u"Importazione azienda.."),  // 2000
    T(u"Importazione stagioni.."),  // 2001
    T(u"Importazione convenzioni.."),  // 2002
    T(u"Importazione risorse.."),  // 2003
    T(u"Importazione pacchetti.."),  // 2004
    T(u"Importazione topologia.."),  // 2005
    T(u"Importazione listino.."),  // 2006
    T(u"Importazione configurazione.."),  // 2007
    T(u"Caricamento dei dati.."),  // 2008
    T(u"Tutti i dati sono stati importati."),  // 2009
    T(u"Impossibile leggere il progetto dal server."),  // 2010
    T(u"Impossibile importare i dati del progetto."),  // 2011
    T(u"Impossibile scrivere il file di controllo."),  // 2012
    T(u"Errore."),  // 2013
    T(u"Importazione terminata correttamente."),  // 2014
    T(u"L'utente ha premuto il pulsante [Annulla] nella scheda \"Importazione del progetto\"."),  // 2015
    T(u"Sincronizzazione del dispositivo.."),  // 2016
    T(u"Questo dispositivo non è connesso al server."),  // 2017
    T(u"E' necessario intervenire"),  // 2018
    T(u"Non è possibile proseguire."),  // 2019
    T(u"Indietro"),  // 2020
    T(u"Configurazione di rete"),  // 2021
    T(u"Inquadra e Connetti"),  // 2022
    T(u"Usa il database in questo dispositivo"),  // 2023
    T(u"Posizione dei dati"),  // 2024
    T(u"Ruolo di questo dispositivo"),  // 2025
    T(u"Indirizzo del server"),  // 2026
    T(u"Autorizzazione"),  // 2027
    T(u"Non presente"),  // 2028
    T(u"Configurazione assente"),  // 2029
    T(u"Configurazione di rete assente."),  // 2030
    T(u"Configurazione di rete non preparata."),  // 2031
    T(u"Usa il database locale."),  // 2032
    T(u"Indirizzo non valido."),  // 2033
    T(u"Si desidera eliminare la configurazione di rete?"),  // 2034
    T(u"Posizione"),  // 2035
    T(u"Ruolo"),  // 2036
    T(u"Errore: Impossibile salvare la configurazione."),  // 2037
    T(u"Codice non riconosciuto."),  // 2038
    T(u"Selezionare un ruolo"),  // 2039
    T(u"Questo dispositivo viene usato per modificare il progetto sul server."),  // 2040
    T(u"Il progetto sul server verrà distribuito agli altri dispositivi."),  // 2041
    T(u"Esempio:"),  // 2042
    T(u"Questo dispositivo è usato dal proprietario o amministratore del sistema."),  // 2043
    T(u"Può disegnare la topologia, modificare il listino prezzi, ecc..."),  // 2044
    T(u"Solo un dispositivo deve avere questo ruolo, altrimenti il progetto sul server potrebbe essere sovrascritto per errore."),  // 2045
    T(u"Questo dispositivo non può modificare il progetto sul server."),  // 2046
    T(u"Il progetto sul server verrà distribuito a questo dispositivo."),  // 2047
    T(u"Esempio:"),  // 2048
    T(u"Questo dispositivo viene usato da un collaboratore."),  // 2049
    T(u"Modello assente."),  // 2050
    T(u"Selezionare il ruolo."),  // 2051
    T(u"Il ruolo può essere modificato solo dal \"Utente amministratore\"."),  // 2052
    T(u"Modello assente."),  // 2053
    T(u"Selezionare il ruolo."),  // 2054
    T(u"Selezionare la posizione."),  // 2055
    T(u"Non specificato"),  // 2056
    T(u"Usa questo dispositivo"),  // 2057
    T(u"Usa Server sulla rete LAN"),  // 2058
    T(u"Usa Cloud"),  // 2059
    T(u"Non implementato"),  // 2060
    T(u"Non specificato"),  // 2061
    T(u"Principale"),  // 2062
    T(u"Questo dispositivo modifica il progetto sul server."),  // 2063
    T(u"Secondario"),  // 2064
    T(u"Questo dispositivo riceve il progetto dal server."),  // 2065
    T(u"Secondario (limite)"),  // 2066
    T(u"Ruolo %d non determinato."),  // 2067
    T(u"Configurazione di controllo della connessione al server:"),  // 2068
    T(u"  La configurazione è valida;"),  // 2069
    T(u"  La configurazione NON è valida;"),  // 2070
    T(u"  Versione: %d, UID: %s;"),  // 2071
    T(u"  Ruolo di questo dispositivo: %s;"),  // 2072
    T(u"  Posizione dei dati: %s."),  // 2073
    T(u"  -Configurazione rete locale-"),  // 2074
    T(u"    Indirizzo del server: %s (mode: %d, ssl: %s);"),  // 2075
    T(u"  -Configurazione Cloud-"),  // 2076
    T(u"    Indirizzo del server: %s (mode: %d, ssl: %s);"),  // 2077
    T(u"    UserName: \"%s\";"),  // 2078
    T(u"Configurazione di controllo"),  // 2079
    T(u"della cache locale del progetto"),  // 2080
    T(u"Configurazione di controllo"),  // 2081
    T(u"della cache locale del progetto"),  // 2082
    T(u"Configurazione di controllo"),  // 2083
    T(u"della cache locale del progetto"),  // 2084
    T(u"Configurazione assente."),  // 2085
    T(u"Configurazione invalidata."),  // 2086
    T(u"Non è possibile usare la cache del progetto locale."),  // 2087
    T(u"Il progetto è sincronizzato."),  // 2088
    T(u"Il progetto NON è sincronizzato."),  // 2089
    T(u"Non è possibile determinare se il progetto è sincronizzato."),  // 2090
    T(u"Identificazione del progetto"),  // 2091
    T(u"Progetto senza nome"),  // 2092
    T(u"Nome: %s"),  // 2093
    T(u"Progetto senza codice"),  // 2094
    T(u"Codice: %s"),  // 2095
    T(u"Lato più recente"),  // 2096
    T(u"Progetto su questo dispositivo"),  // 2097
    T(u"Stato"),  // 2098
    T(u"La cache locale è stata invalidata"),  // 2099
    T(u"Contatori"),  // 2100
    T(u"Data di creazione o lettura della cache"),  // 2101
    T(u"Limite temporale"),  // 2102
    T(u"Nessun limite temporale."),  // 2103
    T(u"a partire da %s"),  // 2104
    T(u"fino a %s"),  // 2105
    T(u"Sincronizzazione più recente"),  // 2106
    T(u"Ultima sincronizzazione"),  // 2107
    T(u"Nessuna registrazione"),  // 2108
    T(u"Direzione"),  // 2109
    T(u"in data"),  // 2110
    T(u"Copia del progetto sul Server"),  // 2111
    T(u"Ultima modifica"),  // 2112
    T(u"Revisione del progetto"),  // 2113
    T(u"Chiave del progetto"),  // 2114
    T(u"Progetto"),  // 2115
    T(u"La configurazione di controllo è assente"),  // 2116
    T(u"Si desidera eliminare la configurazione della cache del progetto?"),  // 2117
    T(u"Si desidera invalidare la configurazione della cache del progetto?"),  // 2118
    T(u"Indietro"),  // 2119
    T(u"Log disponibili"),  // 2120
    T(u"Elimina tutti"),  // 2121
    T(u"Elenco"),  // 2122
    T(u"Si desidera eliminare tutti i file di log della sincronizzazione del Progetto?"),  // 2123
    T(u"Verrà eliminato un file di log."),  // 2124
    T(u"Verranno eliminati %d file di log."),  // 2125
    T(u"L'operazione non può essere annullata."),  // 2126
    T(u"Impostazioni"),  // 2127
    T(u"Chiudi"),  // 2128
    T(u"Database utilizzato"),  // 2129
    T(u"Non specificato"),  // 2130
    T(u"Connessione alla rete non eseguita"),  // 2131
    T(u"Usa il database in questo dispositivo"),  // 2132
    T(u"Connesso al Server di rete"),  // 2133
    T(u"  Nome: %s"),  // 2134
    T(u"  Indirizzo: %s"),  // 2135
    T(u"NON connesso al Server di rete"),  // 2136
    T(u"Configurazione di rete"),  // 2137
    T(u"La connessione di rete non è stata configurata"),  // 2138
    T(u"Non usata"),  // 2139
    T(u"Valida"),  // 2140
    T(u"Non valida"),  // 2141
    T(u"Valida"),  // 2142
    T(u"Non valida"),  // 2143
    T(u"Indirizzo del dispositivo"),  // 2144
    T(u"Indirizzo IP"),  // 2145
    T(u"Impostazioni di rete"),  // 2146
    T(u"Configurazione di controllo"),  // 2147
    T(u"Log per Sync del progetto"),  // 2148
    T(u"Progetti sul server"),  // 2149
    T(u"Numero: %d, Id: %d"),  // 2150
    T(u"Errore di lettura"),  // 2151
    T(u"Schede prenotazioni sul server"),  // 2152
    T(u"Errore"),  // 2153
    T(u"Backup"),  // 2154
    T(u"Backup del progetto"),  // 2155
    T(u"Progetto Calvexa %s"),  // 2156
    T(u"Errore: Non è possibile determinare se il server contiene un progetto."),  // 2157
    T(u"Verifica della sincronizzazione del Progetto."),  // 2158
    T(u"Data: %s"),  // 2159
    T(u"Questa procedura determinerà se il Progetto su questo dispositivo è sincronizzato con il Progetto sul Server."),  // 2160
    T(u"Funzione: Sincronizza."),  // 2161
    T(u"Funzione: Importa."),  // 2162
    T(u"Funzione: Esporta."),  // 2163
    T(u"La procedura non può continuare."),  // 2164
    T(u"La configurazione di controllo della connessione al server è assente o rotta."),  // 2165
    T(u"La configurazione di controllo della connessione al server non è impostata su \"Rete locale\"."),  // 2166
    T(u"La configurazione di controllo della connessione al server non contiene un indirizzo valido."),  // 2167
    T(u"Indirizzo non valido: \"%s\", modalità: %d."),  // 2168
    T(u"La configurazione di controllo della connessione al server autorizza questo dispositivo al ruolo: %s."),  // 2169
    T(u"Non è necessario sincronizzare il progetto: Il progetto in questo dispositivo è uguale al progetto presente sul server."),  // 2170
    T(u"Errore: Impossibile determinare i progetti presenti sul server."),  // 2171
    T(u"ATTENZIONE: La configurazione di controllo della connessione al server non indica il Ruolo di questo dispositivo."),  // 2172
    T(u"Determinato automaticamente ruolo primario, perché il server non contiene il progetto."),  // 2173
    T(u"Determinato automaticamente ruolo secondario."),  // 2174
    T(u"Errore: Impossibile registrare la configurazione di controllo della connessione al server (modifica ruolo)."),  // 2175
    T(u"Errore: Il server contiene più di un progetto."),  // 2176
    T(u"Il server non contiene un progetto: il progetto presente su questo dispositivo verrà spostato sul server."),  // 2177
    T(u"Il progetto è stato registrato sul server."),  // 2178
    T(u"Errore: Impossibile registrare il progetto sul server o scrivere la configurazione di controllo."),  // 2179
    T(u"Errore."),  // 2180
    T(u"Il progetto presente su questo dispositivo deve essere sincronizzato con il progetto presente sul server."),  // 2181
    T(u"IMPORTANTE!"),  // 2182
    T(u"Non è possibile determinare quale versione del progetto sia più recente."),  // 2183
    T(u"Questo può accadere se il progetto sul server è stato modificato da UN ALTRO dispositivo primario."),  // 2184
    T(u"Il progetto presente sul server deve essere copiato su questo dispositivo."),  // 2185
    T(u"IMPORTANTE! Il progetto eventualmente presente su questo dispositivo andrà distrutto."),  // 2186
    T(u"In attesa di conferma.."),  // 2187
    T(u"Il progetto non deve essere copiato."),  // 2188
    T(u"Il progetto presente su questo dispositivo deve essere copiato sul server."),  // 2189
    T(u"IMPORTANTE! Il progetto eventualmente presente sul server andrà distrutto."),  // 2190
    T(u"In attesa di conferma.."),  // 2191
    T(u"Il progetto presente sul server deve essere copiato su questo dispositivo."),  // 2192
    T(u"IMPORTANTE! Il progetto eventualmente presente su questo dispositivo andrà distrutto."),  // 2193
    T(u"In attesa di conferma.."),  // 2194
    T(u"Il progetto presente sul server deve essere copiato in questo dispositivo."),  // 2195
    T(u"IMPORTANTE! Il progetto eventualmente presente su questo dispositivo andrà distrutto."),  // 2196
    T(u"In attesa di conferma.."),  // 2197
    T(u"Il server contiene più di un progetto: è necessario registrare un solo progetto sul server."),  // 2198
    T(u"Il server non contiene il progetto: è necessario registrare il progetto sul server."),  // 2199
    T(u"Errore."),  // 2200
    T(u"---Funzione di importazione---"),  // 2201
    T(u"Importa il progetto presente sul server in questo dispositivo."),  // 2202
    T(u"IMPORTANTE! Il progetto eventualmente presente su questo dispositivo andrà distrutto."),  // 2203
    T(u"In attesa di conferma.."),  // 2204
    T(u"Il server contiene più di un progetto: è necessario registrare un solo progetto sul server."),  // 2205
    T(u"Il server non contiene il progetto: è necessario registrare il progetto sul server."),  // 2206
    T(u"Errore."),  // 2207
    T(u"---Funzione di esportazione---"),  // 2208
    T(u"Il progetto presente su questo dispositivo verrà copiato sul server."),  // 2209
    T(u"IMPORTANTE! Il progetto eventualmente presente sul server andrà distrutto."),  // 2210
    T(u"In attesa di conferma.."),  // 2211
    T(u"Il server non contiene un progetto: il progetto presente su questo dispositivo verrà spostato sul server."),  // 2212
    T(u"Il progetto è stato registrato sul server."),  // 2213
    T(u"Errore: Impossibile registrare il progetto sul server o scrivere la configurazione di controllo."),  // 2214
    T(u"Errore."),  // 2215
    T(u"La configurazione di controllo della copia del progetto non esiste."),  // 2216
    T(u"Procedura di sincronizzazione sospesa per richiesta di conferma."),  // 2217
    T(u"Procedura di sincronizzazione conclusa. Risultato: RIUSCITO."),  // 2218
    T(u"Procedura di sincronizzazione conclusa. Risultato: NON RIUSCITO."),  // 2219
    T(u"La configurazione della copia del progetto è stata invalidata in data %s."),  // 2220
    T(u"La configurazione della copia del progetto è rotta."),  // 2221
    T(u"Dati nelle copia locale: Progetto Id: %d, Hash: \"%s\"."),  // 2222
    T(u"La configurazione della copia del progetto è valida."),  // 2223
    T(u"Dati nelle copia locale: Progetto Id: %d, copiato in data: %s."),  // 2224
    T(u"Non è possibile determinare la data di ultima modifica del progetto locale perché la configurazione della copia del progetto non esiste."),  // 2225
    T(u"Non è possibile determinare se il progetto è stato modificato:"),  // 2226
    T(u"La lettura del progetto dal server è fallita."),  // 2227
    T(u"Il server non contiene un progetto."),  // 2228
    T(u"Il server non ha restituito la data di ultima modifica del progetto."),  // 2229
    T(u"La configurazione della copia del progetto non esiste o non contiene un riferimento a un progetto."),  // 2230
    T(u"  Progetto noto al dispositivo: Id: %d, Data: %s."),  // 2231
    T(u"  Progetto sul server: Id: %d, Data: %s."),  // 2232
    T(u"Il progetto sul server è stato sostituito."),  // 2233
    T(u"Il progetto sul server e il progetto sul dispositivo sono sincronizzati."),  // 2234
    T(u"Il progetto sul server è più recente del progetto sul dispositivo."),  // 2235
    T(u"Il progetto sul dispositivo è più recente del progetto sul server."),  // 2236
    T(u"Annulla"),  // 2237
    T(u"Salva"),  // 2238
    T(u"Listino"),  // 2239
    T(u"Opzioni"),  // 2240
    T(u"Date"),  // 2241
    T(u"Giorni"),  // 2242
    T(u"Stagionale"),  // 2243
    T(u"Nome"),  // 2244
    T(u"Descrizione"),  // 2245
    T(u"Utilità"),  // 2246
    T(u"Copia listino da.."),  // 2247
    T(u"Riscostruisci"),  // 2248
    T(u"Usa griglia prezzi basata su prezzo giornaliero"),  // 2249
    T(u"Usa griglia prezzi basata su giorni stabiliti"),  // 2250
    T(u"Seleziona"),  // 2251
    T(u"Pacchetto non trovato!"),  // 2252
    T(u"I pacchetti sono impostati su due spiagge diverse!"),  // 2253
    T(u"Copiare il listino del pacchetto \"%s\"?"),  // 2254
    T(u"ATTENZIONE: Il listino corrente verrà sovrascritto."),  // 2255
    T(u"Si desidera generare nuovamente il listino?"),  // 2256
    T(u"Tutti i prezzi andranno perduti."),  // 2257
    T(u"Riscostruisci"),  // 2258
    T(u"Errore durante la generazione del listino."),  // 2259
    T(u"Eliminare tutti i prezzi dalla tabella prezzi per la stagione \"%s\"?"),  // 2260
    T(u"Esporta listino"),  // 2261
    T(u"Esporta i pacchetti di tutte le spiagge."),  // 2262
    T(u"Annulla"),  // 2263
    T(u"Avanti"),  // 2264
    T(u"Destinazione"),  // 2265
    T(u"Annulla"),  // 2266
    T(u"Indietro"),  // 2267
    T(u"Avanti"),  // 2268
    T(u"Destinatario"),  // 2269
    T(u"Seleziona file.."),  // 2270
    T(u"Conferma"),  // 2271
    T(u"Annulla"),  // 2272
    T(u"Indietro"),  // 2273
    T(u"Esporta"),  // 2274
    T(u"Premere [Esporta] per esportare il listino."),  // 2275
    T(u"Non inviato."),  // 2276
    T(u"Esporta listino"),  // 2277
    T(u"Preventivo"),  // 2278
    T(u"Pacchetto"),  // 2279
    T(u"Fila (distanza dal mare)"),  // 2280
    T(u"A partire da (data iniziale)"),  // 2281
    T(u"Giorni di permanenza"),  // 2282
    T(u"Fila %d"),  // 2283
    T(u"1 giorno"),  // 2284
    T(u"%d giorni"),  // 2285
    T(u"Selezionare un pacchetto!"),  // 2286
    T(u"TOTALE: "),  // 2287
    T(u"al giorno"),  // 2288
    T(u"ERRORE! "),  // 2289
    T(u" Segue descrizione:"),  // 2290
    T(u"Nome"),  // 2291
    T(u"Pulisci testo"),  // 2292
    T(u"Rimuovere il nome?"),  // 2293
    T(u"Rimuovere la foto?"),  // 2294
    T(u"Risorse disponibili"),  // 2295
    T(u"Toccare una risorsa"),  // 2296
    T(u"nell'elenco delle risorse disponibili"),  // 2297
    T(u"per inserirla qui."),  // 2298
    T(u"Codice %s"),  // 2299
    T(u"%d posti"),  // 2300
    T(u"Seleziona"),  // 2301
    T(u"Annulla"),  // 2302
    T(u"Non trovato"),  // 2303
    T(u"Procedura guidata Aggiungi pacchetto"),  // 2304
    T(u"Calvexa"),  // 2305
    T(u"Password"),  // 2306
    T(u"Accedi"),  // 2307
    T(u"Utente corrente"),  // 2308
    T(u"Annulla"),  // 2309
    T(u"Ricorda"),  // 2310
    T(u"Mostra sempre questa richiesta"),  // 2311
    T(u"Selezionare un nome nell'elenco degli utenti."),  // 2312
    T(u"Utente non individuato."),  // 2313
    T(u"Password non corretta o utente non identificato."),  // 2314
    T(u"Utente corrente"),  // 2315
    T(u"Disconnetti utente"),  // 2316
    T(u"Cambia utente"),  // 2317
    T(u"Annulla"),  // 2318
    T(u"Utente: "),  // 2319
    T(u"Ruolo: "),  // 2320
    T(u"Nessun utente"),  // 2321
    T(u" (Admin)"),  // 2322
    T(u"Spiaggia"),  // 2323
    T(u"Selezionare una spiaggia"),  // 2324
    T(u"Spiaggia non identificata."),  // 2325
    T(u"Spiaggia senza nome"),  // 2326
    T(u"Posti nel settore"),  // 2327
    T(u"Nessun posto"),  // 2328
    T(u"1 posto"),  // 2329
    T(u"%d posti"),  // 2330
    T(u"Nessun posto selezionato"),  // 2331
    T(u"1 posto selezionato"),  // 2332
    T(u"%d posti selezionati"),  // 2333
    T(u"Espandi"),  // 2334
    T(u"Comprimi"),  // 2335
    T(u"Inquadra e Connetti"),  // 2336
    T(u"Dati di connessione"),  // 2337
    T(u"Modifica indirizzo"),  // 2338
    T(u"Annulla"),  // 2339
    T(u"Luce"),  // 2340
    T(u"Inquadra il codice"),  // 2341
    T(u"Attendere.."),  // 2342
    T(u"Inquadrare il codice al centro e mantenere fermo per alcuni secondi."),  // 2343
    T(u"Toccare lo schermo per avviare la scansione."),  // 2344
    T(u"Ruolo: %s"),  // 2345
    T(u"Indirizzo: %s"),  // 2346
    T(u"Toccare qui per modificare"),  // 2347
    T(u"Ruolo assente!"),  // 2348
    T(u"Indirizzo assente!"),  // 2349
    T(u"Usare \"Inquadra e Connetti\" oppure digitare le informazioni di connessione."),  // 2350
    T(u"Digitare le informazioni di connessione."),  // 2351
    T(u"Codice non riconosciuto."),  // 2352
    T(u"Aiuto"),  // 2353
    T(u"Sincronizza"),  // 2354
    T(u"Aiuto"),  // 2355
    T(u"Chiudi"),  // 2356
    T(u"Supporto"),  // 2357
    T(u"Manuale"),  // 2358
    T(u"INFORMAZIONI"),  // 2359
    T(u"App"),  // 2360
    T(u"Calvexa - Stagione %YEAR%"),  // 2361
    T(u"Versione"),  // 2362
    T(u"6.0"),  // 2363
    T(u"SVILUPPO DELLA APP"),  // 2364
    T(u"Autore"),  // 2365
    T(u"Telefono"),  // 2366
    T(u"AIUTO"),  // 2367
    T(u"Sito web Calvexa"),  // 2368
    T(u"Richiesta di supporto"),  // 2369
    T(u"SOCIAL"),  // 2370
    T(u"Prima di utilizzare Calvexa è opportuno leggere il manuale di istruzioni."),  // 2371
    T(u"Il manuale illustrato di istruzione è conciso e di facile consultazione."),  // 2372
    T(u"Il manuale può essere consultato in linea."),  // 2373
    T(u"Per iniziare"),  // 2374
    T(u"Alcune operazioni vanno eseguite in ordine.."),  // 2375
    T(u"Aggiungere una prenotazione"),  // 2376
    T(u"1 g libero"),  // 2377
    T(u"%d gg liberi"),  // 2378
    T(u"1 g occupato"),  // 2379
    T(u"%d gg occupati"),  // 2380
    T(u"Prenota 1 giorno il %s"),  // 2381
    T(u"Prenota fino a %d gg da %s"),  // 2382
    T(u"Prenota"),  // 2383
    T(u"scegli tra %d periodi"),  // 2384
    T(u"Il giorno è libero"),  // 2385
    T(u"Prenota 1 giorno"),  // 2386
    T(u"Tutti i giorni osservati sono liberi"),  // 2387
    T(u"Prenota fino a %d giorni"),  // 2388
    T(u"Occupato tutto il giorno"),  // 2389
    T(u"Occupato tutti i giorni"),  // 2390
    T(u"Prenotato tutto il giorno"),  // 2391
    T(u"Prenotato tutti i giorni"),  // 2392
    T(u"Nome non specificato"),  // 2393
    T(u"Parte oggi pomeriggio"),  // 2394
    T(u"Parte questa mattina"),  // 2395
    T(u"Parte domani pomeriggio"),  // 2396
    T(u"Parte domani mattina"),  // 2397
    T(u"Parte tra %d giorni"),  // 2398
    T(u"Opzioni"),  // 2399
    T(u"Automatico"),  // 2400
    T(u"Prenotazione"),  // 2401
    T(u"Occupazione"),  // 2402
    T(u"Da confermare"),  // 2403
    T(u"Ospite"),  // 2404
    T(u"Bambini"),  // 2405
    T(u"Non specificato"),  // 2406
    T(u"Singolo"),  // 2407
    T(u"Coppia"),  // 2408
    T(u"Famiglia"),  // 2409
    T(u"Gruppo"),  // 2410
    T(u"Descrizione"),  // 2411
    T(u"Quantità"),  // 2412
    T(u"Totale"),  // 2413
    T(u"Elimina"),  // 2414
    T(u"Si desidera eliminare la riga %s ?"),  // 2415
    T(u"Annulla"),  // 2416
    T(u"Salva"),  // 2417
    T(u"Pagamento"),  // 2418
    T(u"Totale"),  // 2419
    T(u"Contanti"),  // 2420
    T(u"Credito"),  // 2421
    T(u"Pagamento in contanti"),  // 2422
    T(u"Resto"),  // 2423
    T(u"Annulla"),  // 2424
    T(u"Salva"),  // 2425
    T(u"Modifica"),  // 2426
    T(u"Nome e codice"),  // 2427
    T(u"Descrizione"),  // 2428
    T(u"Q.tà"),  // 2429
    T(u"Giorni"),  // 2430
    T(u"SubTotale"),  // 2431
    T(u"Sconti"),  // 2432
    T(u"Totale"),  // 2433
    T(u"Digitare il prezzo unitario."),  // 2434
    T(u"Digita il prezzo unitario"),  // 2435
    T(u"Prezzo unitario dal listino"),  // 2436
    T(u"Il limite temporale è dovuto alla durata della permanenza."),  // 2437
    T(u"Si desidera rimuovere il limite temporale ?"),  // 2438
    T(u"Il prezzo è digitato dall'utente."),  // 2439
    T(u"Il prezzo è stato determinato."),  // 2440
    T(u"Il prezzo non è stato determinato."),  // 2441
    T(u"Sconto "),  // 2442
    T(u"Contanti"),  // 2443
    T(u"Contanti %m, resto %m."),  // 2444
    T(u"Credito"),  // 2445
    T(u"Carta %s."),  // 2446
    T(u"%d ore"),  // 2447
    T(u"%d gg"),  // 2448
    T(u"Errore!"),  // 2449
    T(u"per articolo"),  // 2450
    T(u"all'ora"),  // 2451
    T(u"per mezza giornata"),  // 2452
    T(u"al giorno"),  // 2453
    T(u"Prezzo fisso %m %s"),  // 2454
    T(u"%m per %dgg a partire da %s"),  // 2455
    T(u"A partire da %m in %s"),  // 2456
    T(u" | Prezzo assente in %s"),  // 2457
    T(u"da %m a %m"),  // 2458
    T(u" Stagione non determinata!"),  // 2459
    T(u"Automatico"),  // 2460
    T(u"Prezzo fisso."),  // 2461
    T(u"Non è possibile determinare il prezzo perché non è stata compilata la tabella prezzi."),  // 2462
    T(u"Non è possibile determinare il prezzo perché non è stata identificata una stagione compatibile con la data %s (giorni: %d)."),  // 2463
    T(u"Non è possibile determinare il prezzo perché la tabella dei prezzi non contiene informazioni per la stagione \"%s\", numero di giorni: %d."),  // 2464
    T(u"Stagione \"%s\", giorni %d: %m %s."),  // 2465
    T(u"Listino %d"),  // 2466
    T(u"Il valore \"min\" deve essere maggiore del valore nella colonna precedente (%d)."),  // 2467
    T(u"Il valore \"max\" deve essere minore del valore nella colonna successiva (%d)."),  // 2468
    T(u"Il valore deve essere maggiore del valore nella colonna precedente (%d)."),  // 2469
    T(u"Il valore deve essere minore del valore nella colonna successiva (%d)."),  // 2470
    T(u"Errore: L'unità di misura della griglia prezzi \"%s\" deve essere \"File x Giorni\"."),  // 2471
    T(u"  UdM righe: Corrente %d, attesa %d."),  // 2472
    T(u"  UdM colonne: Corrente %d, attesa %d."),  // 2473
    T(u"TABELLA PREZZI"),  // 2474
    T(u"Periodo non specificato."),  // 2475
    T(u"al prezzo totale"),  // 2476
    T(u"    + %d gg a %m al giorno, totale %d x %m = %m"),  // 2477
    T(u"    Totali: %d gg, %m (%m al giorno)"),  // 2478
    T(u"  %s: %d gg al prezzo di %m;"),  // 2479
    T(u"  %s: %d gg al prezzo di %m al giorno;"),  // 2480
    T(u"Periodo non specificato."),  // 2481
    T(u"Annulla"),  // 2482
    T(u"Connessione al Server"),  // 2483
    T(u"Ruolo del dispositivo"),  // 2484
    T(u"Ruolo"),  // 2485
    T(u"Indirizzo del server"),  // 2486
    T(u"Indirizzo"),  // 2487
    T(u"Conferma"),  // 2488
    T(u"Annulla"),  // 2489
    T(u"Avanti"),  // 2490
    T(u"Completare i passi di questa procedura per connettere il dispositivo al server."),  // 2491
    T(u"E' preferibile utilizzare [Inquadra e Connetti]"),  // 2492
    T(u"Indietro"),  // 2493
    T(u"Avanti"),  // 2494
    T(u"Indietro"),  // 2495
    T(u"Avanti"),  // 2496
    T(u"Indietro"),  // 2497
    T(u"Salva"),  // 2498
    T(u"Premere [Salva] per registrare i dati di connessione al Server."),  // 2499
    T(u"Errore!"),  // 2500
    T(u"Non utilizzata"),  // 2501
    T(u"Q.tà occupata: %d"),  // 2502
    T(u"Non utilizzata, Q.tà totale: %d"),  // 2503
    T(u"Q.tà occupata: %d, totale: %d, residua: %d"),  // 2504
    T(u"Risorse utilizzate"),  // 2505
    T(u"Risorse non utilizzate"),  // 2506
    T(u"Indietro"),  // 2507
    T(u"Sincronizza ora"),  // 2508
    T(u"Elimina"),  // 2509
    T(u"Invalida"),  // 2510
    T(u"Nessun backup disponibile"),  // 2511
    T(u"Backup più recente: %s"),  // 2512
    T(u"Annulla"),  // 2513
    T(u"Salva"),  // 2514
    T(u"Nascondi"),  // 2515
    T(u"Elimina"),  // 2516
    T(u"Annulla"),  // 2517
    T(u"Spiaggia principale"),  // 2518
    T(u"Spiaggia %d"),  // 2519
    T(u"Identificazione"),  // 2520
    T(u"Posizione"),  // 2521
    T(u"Comandi"),  // 2522
    T(u"Vista"),  // 2523
    T(u"Rimuovi"),  // 2524
    T(u"g"),  // 2525
    T(u"gg"),  // 2526
    T(u"Dimensione del testo"),  // 2527
    T(u"Segnalazione"),  // 2528
    T(u"Copia date"),  // 2529
    T(u"Copia ulteriori date"),  // 2530
    T(u"Il valore \"min\" non è valido."),  // 2531
    T(u"Il valore \"max\" deve essere maggiore del valore \"min\"."),  // 2532
    T(u"Il valore \"max\" non è valido."),  // 2533
    T(u"Non è possibile salvare. Controllare i valori digitati."),  // 2534
    T(u"Non è possibile eliminare l'ultima colonna."),  // 2535
    T(u"Calendario"),  // 2536
    T(u"Veloce"),  // 2537
    T(u"Stagioni"),  // 2538
    T(u"1 giorno"),  // 2539
    T(u"%d gg"),  // 2540
    T(u"ddd d mmm"),  // 2541
    T(u"Corrente"),  // 2542
    T(u"Precedente"),  // 2543
    T(u"Successiva"),  // 2544
    T(u"Non specificato"),  // 2545
    T(u"Da "),  // 2546
    T(u" a "),  // 2547
    T(u"  |  Giorni: "),  // 2548
    T(u"%d gg"),  // 2549
    T(u"Aggiungi giorni"),  // 2550
    T(u"Espandi"),  // 2551
    T(u"Aggiungi fino a %d gg a partire da %s"),  // 2552
    T(u"Non è possibile espandere la prenotazione nello stesso posto."),  // 2553
    T(u"Errore: Posti da estendere non identificati."),  // 2554
    T(u"Non è possibile espandere il numero di giorni nello stesso posto."),  // 2555
    T(u"Selezionare il numero di giorni da aggiungere."),  // 2556
    T(u"Il numero di giorni deve essere compreso tra 1 e %d."),  // 2557
    T(u"Azioni"),  // 2558
    T(u"Si desidera telefonare al numero %s?"),  // 2559
    T(u"Si desidera telefonare al numero %s (%s)?"),  // 2560
    T(u"Alloggia presso"),  // 2561
    T(u" - Fila listino: %d"),  // 2562
    T(u"Non specificato"),  // 2563
    T(u"Invia email"),  // 2564
    T(u"Salva file"),  // 2565
    T(u"Apri nel browser"),  // 2566
    T(u"Chiudi"),  // 2567
    T(u"Tableau"),  // 2568
    T(u"Tableau"),  // 2569
    T(u"Chiudi"),  // 2570
    T(u"Elenco clienti"),  // 2571
    T(u"Totale: %d"),  // 2572
    T(u"Progr."),  // 2573
    T(u"Cliente"),  // 2574
    T(u"Stato"),  // 2575
    T(u"Data da"),  // 2576
    T(u"Data a"),  // 2577
    T(u"GG"),  // 2578
    T(u"Pagato"),  // 2579
    T(u"Posti"),  // 2580
    T(u"Si"),  // 2581
    T(u"No"),  // 2582
    T(u"Lingua"),  // 2583
    T(u"Indietro"),  // 2584
    T(u"Seleziona lingua"),  // 2585
    T(u"Lingua corrente"),  // 2586
    T(u"Imposta lingua"),  // 2587
    T(u"Riavviare la App."),  // 2588
    T(u"Azioni"),  // 2589
    T(u"Vista"),  // 2590
    T(u"Opzioni"),  // 2591
    T(u"Identificazione della prenotazione"),  // 2592
    T(u"Identificazione del cliente"),  // 2593
    T(u"Gestione commerciale"),  // 2594
    T(u"num. %d, %s"),  // 2595
    T(u"Totale %m, Pagato: %m, Da pagare: %m"),  // 2596
    T(u"Errore: Totali non calcolati."),  // 2597
    T(u"Scegli periodo"),  // 2598
    T(u"Annulla"),  // 2599
    T(u"OK"),  // 2600
    T(u"Scegli una data"),  // 2601
    T(u"Calendario"),  // 2602
    T(u"Date"),  // 2603
    T(u"Annulla"),  // 2604
    T(u"Prenota %s (1 giorno)"),  // 2605
    T(u"Prenota a partire da %s fino a %d giorni"),  // 2606
    T(u"Stagione non identificata"),  // 2607
    T(u"Aggiornamenti"),  // 2608
    T(u"Errore: Verifica aggiornamenti non riuscita."),  // 2609
    T(u"Verifica aggiornamenti non riuscita."),  // 2610
    T(u"Controllo aggiornamenti non riuscito."),  // 2611
    T(u"La App è aggiornata."),  // 2612
    T(u"E' disponibile una versione più recente della App."),  // 2613
    T(u"Spett. Direzione"),  // 2614
    T(u"Riepilogo riferito a"),  // 2615
    T(u"  Convenzione:"),  // 2616
    T(u"  Periodo: "),  // 2617
    T(u"Intera stagione."),  // 2618
    T(u"da %s a %s"),  // 2619
    T(u"a partire da %s"),  // 2620
    T(u"Totali"),  // 2621
    T(u"Numero di prenotazioni: %d"),  // 2622
    T(u"Totale adulti: %d, minori: %d"),  // 2623
    T(u"Numero equivalente di giorni: %f"),  // 2624
    T(u"Prenotazione codice %s"),  // 2625
    T(u"del %s"),  // 2626
    T(u"Periodo dal %s al %s"),  // 2627
    T(u"Adulti %d, Minori %d"),  // 2628
    T(u"Ospite: %s"),  // 2629
    T(u"Ospite: Nome non specificato"),  // 2630
    T(u"Telefono: %s"),  // 2631
    T(u"Email: %s"),  // 2632
    T(u"Riepilogo terminato."),  // 2633
    T(u"Invio email già in corso!"),  // 2634
    T(u"Digitare l'indirizzo email a cui inviare il riepilogo convenzione %s."),  // 2635
    T(u"Indirizzo email"),  // 2636
    T(u"Impossibile inviare email: Indirizzo vuoto."),  // 2637
    T(u"Senza nome"),  // 2638
    T(u"Riepilogo convenzione %s."),  // 2639
    T(u"Impossibile inviare l'email al destinatario %s."),  // 2640
    T(u"fino a %s"),  // 2641
    T(u"Stato"),  // 2642
    T(u"Posti"),  // 2643
    T(u"Incolla date"),  // 2644
    T(u"Affitto posto "),  // 2645
    T(u"num. %d del %s"),  // 2646
    T(u"Annulla"),  // 2647
    T(u"Salva"),  // 2648
    T(u"Cliente"),  // 2649
    T(u"Acquisto num. %d del %s"),  // 2650
    T(u"%d giorni"),  // 2651
    T(u"Non specificato"),  // 2652
    T(u"Ombrellone"),  // 2653
    T(u"Tenda"),  // 2654
    T(u"Lettino"),  // 2655
    T(u"Cabina"),  // 2656
    T(u"Selezionare una o più righe da eliminare, quindi premere il pulsante [Elimina] per confemare."),  // 2657
    T(u"Aggiungi una nuova spiaggia"),  // 2658
    T(u"Elimina una o più spiagge"),  // 2659
    T(u"Conferma elimina tutte le spiagge selezionate"),  // 2660
    T(u"Esce dalla modalità eliminazione senza eliminare le spiagge"),  // 2661
    T(u"Torna alla finestra principale"),  // 2662
    T(u"Mostra o nasconde il menu laterale"),  // 2663
    T(u"Imposta la modalità di selezione degli elementi: uno"),  // 2664
    T(u"Imposta la modalità di selezione degli elementi: più"),  // 2665
    T(u"Numero di elementi selezionati"),  // 2666
    T(u"Annulla la selezione degli elementi"),  // 2667
    T(u"Mostra o nasconde l'elemento selezionato"),  // 2668
    T(u""),  // 2669
    T(u"Contente di cercare la scheda cliente"),  // 2670
    T(u"Mostra l'elenco dei clienti"),  // 2671
    T(u"Mostra il tableau"),  // 2672
    T(u"Scheda"),  // 2673
    T(u"Identificazione della spiaggia"),  // 2674
    T(u"Opzioni di visualizzazione"),  // 2675
    T(u"Alta qualità"),  // 2676
    T(u"Aumenta dimensione di ciascun elemento"),  // 2677
    T(u"Nascondi questa barra dei comandi"),  // 2678
    T(u"Mostra le opzioni spiaggia"),  // 2679
    T(u"Mostra le opzioni colore"),  // 2680
    T(u"Imposta dimensione 100%"),  // 2681
    T(u"Imposta dimensione schermo intero"),  // 2682
    T(u"Progetto"),  // 2683
    T(u"Scegli la spiaggia da modificare oppure aggiungi una spiaggia."),  // 2684
    T(u"Importante: I posti nella spiaggia sono associati alle prenotazioni."),  // 2685
    T(u"Salva"),  // 2686
    T(u"Annulla"),  // 2687
    T(u"Rappresentazione grafica"),  // 2688
    T(u"Modalità inserimento"),  // 2689
    T(u"Modalità modifica"),  // 2690
    T(u"Seleziona elemento"),  // 2691
    T(u"Zoom avanti"),  // 2692
    T(u"Zoom indietro"),  // 2693
    T(u"Modifica numerazione"),  // 2694
    T(u"Anteprima"),  // 2695
    T(u"Seleziona o aggiungi spiaggia"),  // 2696
    T(u"Conta gli elementi"),  // 2697
    T(u"Menu"),  // 2698
    T(u"Visualizza o nascondi numero"),  // 2699
    T(u"Visualizza o nascondi fila e posto"),  // 2700
    T(u"Alterna stato libero o occupato"),  // 2701
    T(u"Sposta in alto"),  // 2702
    T(u"Sposta in basso"),  // 2703
    T(u"Sposta a sinistra"),  // 2704
    T(u"Sposta a destra"),  // 2705
    T(u"Aggiungi fila o posti"),  // 2706
    T(u"Elimina fila o posti"),  // 2707
    T(u"Sposta posto selezionato"),  // 2708
    T(u"Pulisci posto selezionato"),  // 2709
    T(u"Modifica posto selezionato"),  // 2710
    T(u"Pulisci tutto"),  // 2711
    T(u"Codice e Nome"),  // 2712
    T(u"Numerazione"),  // 2713
    T(u"Conteggio"),  // 2714
    T(u"Anteprima"),  // 2715
    T(u"Chiudi senza salvare"),  // 2716
    T(u"Nascondi questo menu"),  // 2717
    T(u"Si desidera eliminare l'elemento selezionato ?"),  // 2718
    T(u"ATTENZIONE: Le prenotazioni associate a questo posto andranno perdute."),  // 2719
    T(u"Si desidera eliminare tutti gli elementi ?"),  // 2720
    T(u"ATTENZIONE: Tutte le prenotazioni associate alla spiaggia andranno perdute."),  // 2721
    T(u"Non è possibile eliminare una colonna non vuota."),  // 2722
    T(u"Non è possibile eliminare una riga non vuota."),  // 2723
    T(u"E' necessario aggiungere almeno un elemento."),  // 2724
    T(u"Errore: Topologia non individuata (%s)."),  // 2725
    T(u"Questa spiaggia non può essere aperta in questo editor."),  // 2726
    T(u"Topologia"),  // 2727
    T(u"Chiudi"),  // 2728
    T(u"Chiude l'editor delle spiagge."),  // 2729
    T(u"E' necessario disegnare la spiaggia."),  // 2730
    T(u"Le spiagge verranno visualizzate in questo elenco."),  // 2731
    T(u"Non specificato"),  // 2732
    T(u"Database locale"),  // 2733
    T(u"Server di rete"),  // 2734
    T(u"Cloud"),  // 2735
    T(u"Nessuna operazione"),  // 2736
    T(u"Connessione in corso"),  // 2737
    T(u"Connesso"),  // 2738
    T(u"Non connesso"),  // 2739
    T(u"Questo dispositivo non è connesso al server."),  // 2740
    T(u"Se non è stato ancora installato, scaricare \"Calvexa Server\"."),  // 2741
    T(u"Se il server è dotato di un indirizzo IP dinamico, potrebbe essere necessario digitarlo nuovamente."),  // 2742
    T(u"Non è possibile determinare lo stato del progetto."),  // 2743
    T(u"E' necessario sincronizzare questo dispositivo con il server."),  // 2744
    T(u"Il progetto presente in questo dispositivo è più recente del progetto sul server."),  // 2745
    T(u"Il progetto presente sul server è più recente del progetto in questo dispositivo ."),  // 2746
    T(u"Tocca per scegliere l'utente"),  // 2747
    T(u"Password assente. Premi [Accedi]."),  // 2748
    T(u"Digitare la password:"),  // 2749
    T(u"Istruzioni"),  // 2750
    T(u"Ricorda l'ultimo utente: quando la App viene avviata non verrà chiesto di selezionare l'utente e di digitare la password."),  // 2751
    T(u"Chiedi la password ad ogni avvio: quando la App viene avviata verrà chiesto di selezionare l'utente e di digitare la password."),  // 2752
    T(u"Per \"utente\" si intende la persona che utilizza la App Calvexa."),  // 2753
    T(u"Conteggio elementi"),  // 2754
    T(u"Chiudi"),  // 2755
    T(u"Selezionare una o più spiagge da eliminare, quindi premere il pulsante [Elimina] per confemare."),  // 2756
    T(u"Si desidera eliminare la spiaggia \"%s\" ? Verranno eliminate anche le prenotazioni."),  // 2757
    T(u"Si desidera eliminare %d spiagge ? Verranno eliminate anche le prenotazioni."),  // 2758
    T(u"Anteprima"),  // 2759
    T(u"Gli \"Utenti\" sono le persone che possono utilizzare Calvexa."),  // 2760
    T(u"L'utente \"Amministratore\" può modificare gli utenti e le password nel menu Utenti."),  // 2761
    T(u"Al primo avvio, sono presenti degli utenti di esempio, senza password. Premere il pulsante [Accedi] per utilizzare la App."),  // 2762
    T(u"L'utente \"Amministratore\" può accedere a tutte le funzioni."),  // 2763
    T(u"Scegli una prenotazione"),  // 2764
    T(u"Calendario"),  // 2765
    T(u"Prenotazioni"),  // 2766
    T(u"Annulla"),  // 2767
    T(u"Scegli un periodo libero"),  // 2768
    T(u"1 giorno"),  // 2769
    T(u"%d giorni"),  // 2770
    T(u"1 ora"),  // 2771
    T(u"%d ore"),  // 2772
    T(u"Non specificato"),  // 2773
    T(u"Risorsa"),  // 2774
    T(u"Pacchetto"),  // 2775
    T(u"Acquisto"),  // 2776
    T(u"Pagamento"),  // 2777
    T(u"Sconosciuto"),  // 2778
    T(u"Nessuna riga."),  // 2779
    T(u"Tipo"),  // 2780
    T(u"Nome"),  // 2781
    T(u"Codice"),  // 2782
    T(u"Descrizione"),  // 2783
    T(u"Qtà x Tempo"),  // 2784
    T(u"Prezzo unitario"),  // 2785
    T(u"Prezzo totale"),  // 2786
    T(u"Nessuna risorsa."),  // 2787
    T(u"#"),  // 2788
    T(u"Sorgente"),  // 2789
    T(u"Quantità"),  // 2790
    T(u"Nome"),  // 2791
    T(u"Pacchetto"),  // 2792
    T(u"Gruppo"),  // 2793
    T(u"Data iniziale"),  // 2794
    T(u"Data finale"),  // 2795
    T(u"Tempo"),  // 2796
    T(u"Creata"),  // 2797
    T(u"Modificata"),  // 2798
    T(u"Rimossa"),  // 2799
    T(u"Nessun posto."),  // 2800
    T(u"#"),  // 2801
    T(u"Data iniziale"),  // 2802
    T(u"Data finale"),  // 2803
    T(u"Stato"),  // 2804
    T(u"Tipo"),  // 2805
    T(u"Spiaggia"),  // 2806
    T(u"Posto"),  // 2807
    T(u"Fila"),  // 2808
    T(u"Data di creazione: "),  // 2809
    T(u"Numero progressivo: "),  // 2810
    T(u"Subtotale: "),  // 2811
    T(u"Sconti: "),  // 2812
    T(u"Subtotale: "),  // 2813
    T(u"Imposte: "),  // 2814
    T(u"Totale: "),  // 2815
    T(u"Posti"),  // 2816
    T(u"Risorse"),  // 2817
    T(u"Pagamenti"),  // 2818
    T(u"Acquisti"),  // 2819
    T(u"Nessun acquisto."),  // 2820
    T(u"Fine del documento."),  // 2821
    T(u"Prenotazione "),  // 2822
    T(u"(da confermare) "),  // 2823
    T(u" del "),  // 2824
    T(u"Ospite: "),  // 2825
    T(u"Nome non specificato."),  // 2826
    T(u"Pagato: "),  // 2827
    T(u"Totale acquisti: "),  // 2828
    T(u"Totale pagato: "),  // 2829
    T(u"Ancora da pagare: "),  // 2830
    T(u"Modalità di pagamento: "),  // 2831
    T(u"Si"),  // 2832
    T(u"No"),  // 2833
    T(u"Stato dei posti"),  // 2834
    T(u"Codice"),  // 2835
    T(u"Posizione"),  // 2836
    T(u"Elemento"),  // 2837
    T(u"Colore"),  // 2838
    T(u"Libera"),  // 2839
    T(u"Occupata"),  // 2840
    T(u"clienti"),  // 2841
    T(u"Telefono"),  // 2842
    T(u"Prenotazione"),  // 2843
    T(u"Num. posti"),  // 2844
    T(u"Stampa"),  // 2845
    T(u"Riepilogo"),  // 2846
    T(u"Pacchetto"),  // 2847
    T(u"Prenotazione"),  // 2848
    T(u"Manuale"),  // 2849
    T(u"Risorsa"),  // 2850
    T(u"Affitto ulteriore."),  // 2851
    T(u"\"Copia date\" consente di selezionare uno o più giorni liberi e incollarli in una \"Scheda prenotazione\" esistente."),  // 2852
    T(u"In questo modo è possibile estendere la prenotazione."),  // 2853
    T(u"Seleziona una risorsa o un pacchetto da aggiungere al documento."),  // 2854
    T(u"Salva il documento, modalità di pagamento in contanti."),  // 2855
    T(u"Salva il documento, modalità di pagamento a credito."),  // 2856
    T(u"Salva il documento, modalità di pagamento in contanti con resto."),  // 2857
    T(u"Elimina tutte le righe del documento."),  // 2858
    T(u"Elimina una riga dal documento."),  // 2859
    T(u"Modifica l'importo versato."),  // 2860
    T(u"Modifica lo sconto."),  // 2861
    T(u"Scarica \"Calvexa Server\" per PC dal sito "),  // 2862
    T(u"Non specificato"),  // 2863
    T(u"Automatico"),  // 2864
    T(u"Non modificare orientamento"),  // 2865
    T(u"Verticale"),  // 2866
    T(u"Orizzontale"),  // 2867
    T(u"Automatico (lato sinistro)"),  // 2868
    T(u"Automatico (lato destro)"),  // 2869
    T(u"Numero"),  // 2870
    T(u"Barra giorni liberi/occupati"),  // 2871
    T(u"Evidenzia stagionali e lunga durata"),  // 2872
    T(u"Non sono presenti spiagge create utilizzando la versione 1."),  // 2873
    T(u"Utilizzare il nuovo editor."),  // 2874
    T(u"Futuro"),  // 2875
    T(u"In corso"),  // 2876
    T(u"In corso (senza registrazione)"),  // 2877
    T(u"Scaduto (senza registrazione)"),  // 2878
    T(u"Terminato"),  // 2879
    T(u"Terminato (senza registrazione)"),  // 2880
    T(u"Annullato"),  // 2881
    T(u"Copiato nella clipboard."),  // 2882
    T(u"Ospiti"),  // 2883
    T(u"Storia"),  // 2884
    T(u"Stampa riepilogo"),  // 2885
    T(u"Stampa copia della ricevuta fiscale"),  // 2886
    T(u"Aggiungi scheda"),  // 2887
    T(u"Seleziona le scheda da eliminare"),  // 2888
    T(u"Elimina tutte le schede selezionate"),  // 2889
    T(u"Annulla la modalità eliminazione"),  // 2890
    T(u"Settimana"),  // 2891
    T(u"Senza prezzo"),  // 2892
    T(u"minimo"),  // 2893
    T(u"massimo"),  // 2894
    T(u"Senza nome"),  // 2895
    T(u"Giochi: Altalena"),  // 2896
    T(u"Giochi: Calcio"),  // 2897
    T(u"Giochi: Pallavolo"),  // 2898
    T(u"Giochi: Tennis"),  // 2899
    T(u"Passerella orizzontale"),  // 2900
    T(u"Passerella orizzontale con impronte"),  // 2901
    T(u"Passerella verticale"),  // 2902
    T(u"Passerella verticale con impronte"),  // 2903
    T(u"Magg. Sabato"),  // 2904
    T(u"Magg. Domenica"),  // 2905
    T(u"Canoa Arancione"),  // 2906
    T(u"Canoa Azzurra"),  // 2907
    T(u"Canoa Rosa"),  // 2908
    T(u"Canoa Rossa"),  // 2909
    T(u"Canoa Verde"),  // 2910
    T(u"Fila e Posto nella fila"),  // 2911
};
// clang-format on

static_assert(sizeof(kTesti) / sizeof(kTesti[0]) == kNumeroTesti + 1);

}  // namespace Traduci_Testi
