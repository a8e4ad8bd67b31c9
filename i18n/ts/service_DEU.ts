<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>CalibrationAnimation</name>
    <message>
        <source>campione in pesata</source>
        <translation>Probe wird gewogen</translation>
    </message>
</context>
<context>
    <name>ControllerReset</name>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il reset della centralina.</source>
        <translation>Prüfen Sie, dass die Maschine leer ist, und drücken Sie Ja, um die Steuerung zurückzusetzen.</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Die Steuerung ist ausgeschaltet, bitte einschalten!</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <source>Calibrazione Linee</source>
        <translation>Linienkalibrierung</translation>
    </message>
    <message>
        <source>Procedura Automatica</source>
        <translation>Automatischer Ablauf</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Peso Campione</source>
        <translation>Probengewicht</translation>
    </message>
    <message>
        <source>Procedura Manuale</source>
        <translation>Manueller Ablauf</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>- N° -</source>
        <translation>- Nr. -</translation>
    </message>
    <message>
        <source>- KAPPA -</source>
        <translation>- KAPPA -</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Correzione errori</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>Sovrapeso</source>
        <translation>Übergewicht</translation>
    </message>
    <message>
        <source>Sottopeso</source>
        <translation>Untergewicht</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.</source>
        <translation>Prüfen Sie, dass die Maschine leer ist, und drücken Sie Ja, um die Kalibrierung auszuführen.</translation>
    </message>
    <message>
        <source>+5gr</source>
        <translation>+5g</translation>
    </message>
    <message>
        <source>+1gr</source>
        <translation>+1g</translation>
    </message>
    <message>
        <source>-1gr</source>
        <translation>-1g</translation>
    </message>
    <message>
        <source>-5gr</source>
        <translation>-5g</translation>
    </message>
</context>
<context>
    <name>TTestCelle</name>
    <message>
        <source>Test Celle</source>
        <translation>Wägezellentest</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <source>N. Giro</source>
        <translation>Umdrehung Nr.</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Ultimo Errore</source>
        <translation>Letzter Fehler</translation>
    </message>
    <message>
        <source>Penultimo Errore</source>
        <translation>Vorletzter Fehler</translation>
    </message>
    <message>
        <source>Terzultimo Errore</source>
        <translation>Drittletzter Fehler</translation>
    </message>
    <message>
        <source>Quartultimo Errore</source>
        <translation>Viertletzter Fehler</translation>
    </message>
    <message>
        <source>Quintultimo Errore</source>
        <translation>Fünftletzter Fehler</translation>
    </message>
    <message>
        <source>Test Encoder</source>
        <translation>Encodertest</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>TEST GESPEICHERTES NETTO</translation>
    </message>
    <message>
        <source>N. TAZZA</source>
        <translation>SCHALE NR.</translation>
    </message>
    <message>
        <source>TARA</source>
        <translation>TARA</translation>
    </message>
    <message>
        <source>NETTO</source>
        <translation>NETTO</translation>
    </message>
    <message>
        <source>Termine Memorizzato non accettato!</source>
        <translation>Ende des gespeicherten Tests nicht angenommen!</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <source>Funzione Oscilloscopio</source>
        <translation>Oszilloskopfunktion</translation>
    </message>
    <message>
        <source>Linea in esame</source>
        <translation>Geprüfte Linie</translation>
    </message>
    <message>
        <source>Soglia lnnesco</source>
        <translation>Triggerschwelle</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Schale</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>massimo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Regolazione Fase</source>
        <translation>Phaseneinstellung</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Fase Zero</source>
        <translation>Nullphase</translation>
    </message>
    <message>
        <source>Salva su File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Gesamtbereich</translation>
    </message>
    <message>
        <source>Finestra di lettura</source>
        <translation>Wägefenster</translation>
    </message>
    <message>
        <source>Fuori finestra</source>
        <translation>Außerhalb des Fensters</translation>
    </message>
    <message>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>Achtung! Im folgenden Fenster kann die Arbeitsweise der Maschine verändert werden. Fortfahren?</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>cattura</source>
        <translation>aufzeichnen</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>Beenden der Oszilloskopfunktion... nicht ausgeführt!</translation>
    </message>
    <message>
        <source>Punto di campionamento</source>
        <translation>Abtastpunkt</translation>
    </message>
    <message>
        <source>Segnale (conteggi grezzi)</source>
        <translation>Signal (Rohwerte)</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <source>Test Tazze Vuote</source>
        <translation>Leerschalentest</translation>
    </message>
    <message>
        <source>Numero Tazza</source>
        <translation>Schalennummer</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Limite +/-</source>
        <translation>Grenze +/-</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.</source>
        <translation>Diese Funktion dient zum Auffinden defekter Schalen / Wagen.</translation>
    </message>
    <message>
        <source>Le tazze che a vuoto si discostano oltre il limite impostato sia in </source>
        <translation>Leere Schalen, die über die eingestellte Grenze hinaus abweichen, sowohl </translation>
    </message>
    <message>
        <source>positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>nach oben als auch nach unten, werden auf Ausgang 1 aktiviert</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il controllo delle tazze vuote.</source>
        <translation>Prüfen Sie, dass die Maschine leer ist, und drücken Sie Ja, um den Leerschalentest auszuführen.</translation>
    </message>
</context>
<context>
    <name>TTrasfView</name>
    <message>
        <source>Trasferimento in corso</source>
        <translation>Übertragung läuft</translation>
    </message>
    <message>
        <source>%v di %m tazze</source>
        <translation>%v von %m Schalen</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <source>TABELLA TARA</source>
        <translation>TARATABELLE</translation>
    </message>
    <message>
        <source>Rinfresca</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>La catena ha %1 tazze: la tabella della centralina ne contiene %2, le tazze oltre la %2 non sono mostrate.</source>
        <translation>Die Kette hat %1 Schalen: Die Tabelle der Steuerung fasst %2, Schalen nach Nr. %2 werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Schale</translation>
    </message>
</context>
</TS>
