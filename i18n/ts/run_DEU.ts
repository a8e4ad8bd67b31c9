<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>LotControl</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Die Steuerung ist ausgeschaltet, bitte einschalten!</translation>
    </message>
    <message>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>Die Summen werden genullt, möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-AUSSCHUSS EIN </translation>
    </message>
    <message>
        <source>richiesta totali della centralina scarti non risposta!</source>
        <translation>Die Ausschusssteuerung hat die Summenanfrage nicht beantwortet!</translation>
    </message>
</context>
<context>
    <name>LotLedger</name>
    <message>
        <source>Fine partita in corso: attendere la bolla della partita</source>
        <translation>Partieende läuft: auf den Lieferschein der Partie warten</translation>
    </message>
    <message>
        <source>Partita finita senza bolla: premere F9 per salvarla</source>
        <translation>Partie ohne Lieferschein beendet: F9 drücken, um ihn zu speichern</translation>
    </message>
    <message>
        <source>totali di partita</source>
        <translation>Partiesummen</translation>
    </message>
    <message>
        <source>totali correnti</source>
        <translation>laufende Summen</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Die Steuerung ist ausgeschaltet, bitte einschalten!</translation>
    </message>
    <message>
        <source>Fine partita: i totali della partita non sono stati letti.
La bolla non è stata salvata e i totali non sono stati azzerati.
Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.</source>
        <translation>Partieende: Die Summen der Partie wurden nicht gelesen.
Der Lieferschein wurde nicht gespeichert und die Summen wurden nicht genullt.
F9 drücken: liest dieselben Zähler erneut (%1), speichert den Lieferschein und nullt sie dann.</translation>
    </message>
    <message>
        <source>Fine partita: la bolla non è stata salvata.
%1
I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli stessi contatori (%2), salva la bolla e poi li azzera.</source>
        <translation>Partieende: Der Lieferschein wurde nicht gespeichert.
%1
Die Summen wurden nicht genullt. Nach Behebung der Ursache F9 drücken: liest dieselben Zähler erneut (%2), speichert den Lieferschein und nullt sie dann.</translation>
    </message>
    <message>
        <source>Centralina scarti: fine partita non eseguita, premere F9 per riprovare</source>
        <translation>Ausschusssteuerung: Partieende nicht ausgeführt, F9 drücken, um es erneut zu versuchen</translation>
    </message>
</context>
<context>
    <name>LotPanel</name>
    <message>
        <source>Partita</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Lieferschein-Nr.</translation>
    </message>
    <message>
        <source>Totale Partita kg</source>
        <translation>Partiesumme kg</translation>
    </message>
    <message>
        <source>Tazze</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>tazza N.</source>
        <translation>Schale Nr.</translation>
    </message>
    <message>
        <source>tazze sbagliate</source>
        <translation>defekte Schalen</translation>
    </message>
    <message>
        <source>lista Barcode </source>
        <translation>Barcode-Liste </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Fine</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Lavorazione</source>
        <translation>&amp;Verarbeitung</translation>
    </message>
    <message>
        <source>Programma  (F2)</source>
        <translation>Programm  (F2)</translation>
    </message>
    <message>
        <source>&amp;Dati   (F3)</source>
        <translation>&amp;Daten   (F3)</translation>
    </message>
    <message>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>P/U &amp;ändern  (F6)</translation>
    </message>
    <message>
        <source>&amp;Stampa   (F7)</source>
        <translation>Dr&amp;ucken   (F7)</translation>
    </message>
    <message>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>&amp;Nullstellen   (F8)</translation>
    </message>
    <message>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>Partie&amp;ende (F9)</translation>
    </message>
    <message>
        <source>&amp;Totali</source>
        <translation>S&amp;ummen</translation>
    </message>
    <message>
        <source>&amp;Programmi</source>
        <translation>&amp;Programme</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Co&amp;pia</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Lieferscheine</translation>
    </message>
    <message>
        <source>Nuova</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>esporta per Date</source>
        <translation>Nach Datum exportieren</translation>
    </message>
    <message>
        <source>esporta giornaliero</source>
        <translation>Tagesexport</translation>
    </message>
    <message>
        <source>Azzeramento Bolle</source>
        <translation>Lieferscheine löschen</translation>
    </message>
    <message>
        <source>Opzioni Archivio</source>
        <translation>Archivoptionen</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Erzeuger</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Azzera Produttori</source>
        <translation>Erzeuger löschen</translation>
    </message>
    <message>
        <source>&amp;Servizio</source>
        <translation>Se&amp;rvice</translation>
    </message>
    <message>
        <source>&amp;Installazione</source>
        <translation>&amp;Installation</translation>
    </message>
    <message>
        <source>&amp;Calibratrice</source>
        <translation>&amp;Sortiermaschine</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>&amp;Programm</translation>
    </message>
    <message>
        <source>&amp;Salva su Penna USB</source>
        <translation>&amp;Auf USB-Stick speichern</translation>
    </message>
    <message>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>Von USB-Stick &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Assistenza</source>
        <translation>&amp;Wartung</translation>
    </message>
    <message>
        <source>&amp;Calibrazione</source>
        <translation>&amp;Linienkalibrierung</translation>
    </message>
    <message>
        <source>Controllo CE&amp;LLE</source>
        <translation>&amp;Wägezellen prüfen</translation>
    </message>
    <message>
        <source>&amp;Memorizzato</source>
        <translation>&amp;Gespeichertes Netto</translation>
    </message>
    <message>
        <source>&amp;Encoder</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Schalen&amp;kontrolle</translation>
    </message>
    <message>
        <source>&amp;Oscilloscopio</source>
        <translation>&amp;Oszilloskop</translation>
    </message>
    <message>
        <source>Ta&amp;bella Tara</source>
        <translation>&amp;Taratabelle</translation>
    </message>
    <message>
        <source>&amp;Reset Centralina</source>
        <translation>Steuerung &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Fern&amp;steuerung</translation>
    </message>
    <message>
        <source>&amp;Settaggi</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Connesione</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnetti</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Pellix-Fehlerübersicht</translation>
    </message>
    <message>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Ausschusszeiten aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portoghese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greco</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Cinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Russo</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Indiano</source>
        <translation>Indisch</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Esporta…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Importa…</source>
        <translation>&amp;Importieren…</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Parametro non previsto: %1</source>
        <translation>Unerwarteter Parameter: %1</translation>
    </message>
</context>
<context>
    <name>QualitySummary</name>
    <message>
        <source>Totali Qualita</source>
        <translation>Summen je Qualität</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualität %1</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>RunLock</name>
    <message>
        <source>Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.</source>
        <translation>Orv ist mit diesem Archiv geöffnet: Orv schließen und den Befehl wiederholen.</translation>
    </message>
    <message>
        <source>Il file di blocco %1 non si apre: %2</source>
        <translation>Die Sperrdatei %1 lässt sich nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Pellix-Fehlerübersicht</translation>
    </message>
    <message>
        <source>Errori Centralina Scarti</source>
        <translation>Fehler der Ausschusssteuerung</translation>
    </message>
    <message>
        <source>Programma Peso = 0</source>
        <translation>Gewichtsprogramm = 0</translation>
    </message>
    <message>
        <source>Set-Up Singola/Doppia</source>
        <translation>Einstellung einfach/doppelt</translation>
    </message>
    <message>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Einstellung: beide Laderelais = 0</translation>
    </message>
    <message>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Einstellung: beide Entladerelais = 0</translation>
    </message>
    <message>
        <source>Set-Up k-Peso = 0</source>
        <translation>Einstellung k-Gewicht = 0</translation>
    </message>
    <message>
        <source>rele Scarico Destro non assegnato</source>
        <translation>Rechtes Entladerelais nicht zugeordnet</translation>
    </message>
    <message>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>Linkes Entladerelais nicht zugeordnet</translation>
    </message>
    <message>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Doppelt: 1 Laderelais oder 1 Ladesensor fehlt</translation>
    </message>
    <message>
        <source>Ciclo On Tara valore errato</source>
        <translation>Zyklus ein: falscher Tarawert</translation>
    </message>
    <message>
        <source>seriale Ricezione buffer pieno</source>
        <translation>Seriell: Empfangspuffer voll</translation>
    </message>
    <message>
        <source>seriale Trasmissione Time-Out</source>
        <translation>Seriell: Sendezeit überschritten</translation>
    </message>
    <message>
        <source>comandi J/K errati</source>
        <translation>Falsche J/K-Befehle</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>Achtung! Änderungen im folgenden Fenster können die Funktion der Maschine beeinträchtigen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Installazione non stampata: %1</source>
        <translation>Installation nicht gedruckt: %1</translation>
    </message>
    <message>
        <source>Blocco Alimentazione</source>
        <translation>Zufuhr gesperrt</translation>
    </message>
    <message>
        <source>Allarme qualita</source>
        <translation>Qualitätsalarm</translation>
    </message>
    <message>
        <source>Preview stampa</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualität %1</translation>
    </message>
    <message>
        <source>Orv Campionatrice</source>
        <translation>Orv Probenehmer</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Die Steuerung ist ausgeschaltet, bitte einschalten!</translation>
    </message>
    <message>
        <source>? - errore scarti </source>
        <translation>? - Ausschussfehler </translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-AUSSCHUSS EIN </translation>
    </message>
    <message>
        <source>0 - Accesa    </source>
        <translation>0 - Eingeschaltet    </translation>
    </message>
    <message>
        <source>1 - Stand By</source>
        <translation>1 - Bereitschaft</translation>
    </message>
    <message>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Warten auf Encoder</translation>
    </message>
    <message>
        <source>3 - Tara iniziale</source>
        <translation>3 - Anfangstara</translation>
    </message>
    <message>
        <source>4 - Lavorazione</source>
        <translation>4 - In Betrieb</translation>
    </message>
    <message>
        <source>5 - Fine partita</source>
        <translation>5 - Partieende</translation>
    </message>
    <message>
        <source>0 - SCARTI ON </source>
        <translation>0 - AUSSCHUSS EIN </translation>
    </message>
    <message>
        <source>1 - attesa scar.</source>
        <translation>1 - wartet Entl.</translation>
    </message>
    <message>
        <source>2 - SCARICO</source>
        <translation>2 - ENTLADEN</translation>
    </message>
    <message>
        <source>3 - ass. tara</source>
        <translation>3 - Tara erf.</translation>
    </message>
    <message>
        <source>4 - tara in corso</source>
        <translation>4 - Tarierung läuft</translation>
    </message>
    <message>
        <source>5 - att. carico</source>
        <translation>5 - wartet Ladung</translation>
    </message>
    <message>
        <source>6 - Carico Sing.</source>
        <translation>6 - Einzelladung</translation>
    </message>
    <message>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Erf. u. Summ.</translation>
    </message>
    <message>
        <source>8 - Doppia Carico</source>
        <translation>8 - Doppelladung</translation>
    </message>
    <message>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Erf. Summ. Pos.</translation>
    </message>
    <message>
        <source>errore ciclo on scarti</source>
        <translation>Fehler „Zyklus ein“ der Ausschussstation</translation>
    </message>
    <message>
        <source> Stampa Programma </source>
        <translation> Programm drucken </translation>
    </message>
    <message>
        <source>Programma %1 non stampato: %2</source>
        <translation>Programm %1 nicht gedruckt: %2</translation>
    </message>
    <message>
        <source>Com non disponibile nel computer, il programma terminera!</source>
        <translation>COM-Schnittstelle am Computer nicht verfügbar, das Programm wird beendet!</translation>
    </message>
    <message>
        <source>Com Scarti non disponibile nel computer, il programma terminera!</source>
        <translation>COM-Schnittstelle der Ausschussstation am Computer nicht verfügbar, das Programm wird beendet!</translation>
    </message>
    <message>
        <source>0-SCARTI off </source>
        <translation>0-AUSSCHUSS aus </translation>
    </message>
    <message>
        <source>Bolla temporanea non presente!</source>
        <translation>Kein vorläufiger Lieferschein vorhanden!</translation>
    </message>
    <message>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>Möchten Sie die Daten zum AS400 exportieren?</translation>
    </message>
    <message>
        <source>0 - Centralina off </source>
        <translation>0 - Steuerung aus </translation>
    </message>
    <message>
        <source>Impostazioni incomplete: centralina non configurata</source>
        <translation>Einstellungen unvollständig: Steuerung nicht konfiguriert</translation>
    </message>
    <message>
        <source>set Encoder orario</source>
        <translation>Encoder im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>set Encoder antiorario</source>
        <translation>Encoder gegen Uhrzeigersinn</translation>
    </message>
    <message>
        <source>tz/s</source>
        <translation>Sch/s</translation>
    </message>
    <message>
        <source>Trasf.  Programma Kl2 = %1 %</source>
        <translation>Übertr.  Programm Kl2 = %1 %</translation>
    </message>
    <message>
        <source>Vista ufficio non avviata: %1</source>
        <translation>Büroansicht nicht gestartet: %1</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
</context>
<context>
    <name>TotalsPage</name>
    <message>
        <source>Calibro</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Prozent</translation>
    </message>
</context>
</TS>
