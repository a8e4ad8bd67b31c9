<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>CalibrationAnimation</name>
    <message>
        <source>campione in pesata</source>
        <translation>campione in pesata</translation>
    </message>
</context>
<context>
    <name>ControllerReset</name>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il reset della centralina.</source>
        <translation>Verificare che la macchina sia vuota, premere Sì per eseguire il reset della centralina.</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centralina è spenta, accenderla per favore!</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <source>Calibrazione Linee</source>
        <translation>Calibrazione Linee</translation>
    </message>
    <message>
        <source>Procedura Automatica</source>
        <translation>Procedura Automatica</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Peso Campione</source>
        <translation>Peso Campione</translation>
    </message>
    <message>
        <source>Procedura Manuale</source>
        <translation>Procedura Manuale</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>- N° -</source>
        <translation>- N° -</translation>
    </message>
    <message>
        <source>- KAPPA -</source>
        <translation>- KAPPA -</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Correzione errori</source>
        <translation>Correzione errori</translation>
    </message>
    <message>
        <source>Sovrapeso</source>
        <translation>Sovrapeso</translation>
    </message>
    <message>
        <source>Sottopeso</source>
        <translation>Sottopeso</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.</source>
        <translation>Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.</translation>
    </message>
    <message>
        <source>+5gr</source>
        <translation>+5gr</translation>
    </message>
    <message>
        <source>+1gr</source>
        <translation>+1gr</translation>
    </message>
    <message>
        <source>-1gr</source>
        <translation>-1gr</translation>
    </message>
    <message>
        <source>-5gr</source>
        <translation>-5gr</translation>
    </message>
</context>
<context>
    <name>TTestCelle</name>
    <message>
        <source>Test Celle</source>
        <translation>Test Celle</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <source>N. Giro</source>
        <translation>N. Giro</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Ultimo Errore</source>
        <translation>Ultimo Errore</translation>
    </message>
    <message>
        <source>Penultimo Errore</source>
        <translation>Penultimo Errore</translation>
    </message>
    <message>
        <source>Terzultimo Errore</source>
        <translation>Terzultimo Errore</translation>
    </message>
    <message>
        <source>Quartultimo Errore</source>
        <translation>Quartultimo Errore</translation>
    </message>
    <message>
        <source>Quintultimo Errore</source>
        <translation>Quintultimo Errore</translation>
    </message>
    <message>
        <source>Test Encoder</source>
        <translation>Test Encoder</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>TEST NETTO MEMORIZZATO</translation>
    </message>
    <message>
        <source>N. TAZZA</source>
        <translation>N. TAZZA</translation>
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
        <translation>Termine Memorizzato non accettato!</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <source>Funzione Oscilloscopio</source>
        <translation>Funzione Oscilloscopio</translation>
    </message>
    <message>
        <source>Linea in esame</source>
        <translation>Linea in esame</translation>
    </message>
    <message>
        <source>Soglia lnnesco</source>
        <translation>Soglia lnnesco</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Tazza</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>minimo</translation>
    </message>
    <message>
        <source>massimo</source>
        <translation>massimo</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Regolazione Fase</source>
        <translation>Regolazione Fase</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Fase Zero</source>
        <translation>Fase Zero</translation>
    </message>
    <message>
        <source>Salva su File</source>
        <translation>Salva su File</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>Finestra di lettura</source>
        <translation>Finestra di lettura</translation>
    </message>
    <message>
        <source>Fuori finestra</source>
        <translation>Fuori finestra</translation>
    </message>
    <message>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>cattura</source>
        <translation>cattura</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>Fine funzione oscilloscopio... non eseguita!</translation>
    </message>
    <message>
        <source>Punto di campionamento</source>
        <translation>Punto di campionamento</translation>
    </message>
    <message>
        <source>Segnale (conteggi grezzi)</source>
        <translation>Segnale (conteggi grezzi)</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <source>Test Tazze Vuote</source>
        <translation>Test Tazze Vuote</translation>
    </message>
    <message>
        <source>Numero Tazza</source>
        <translation>Numero Tazza</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Limite +/-</source>
        <translation>Limite +/-</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>gr</translation>
    </message>
    <message>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.</source>
        <translation>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.</translation>
    </message>
    <message>
        <source>Le tazze che a vuoto si discostano oltre il limite impostato sia in </source>
        <translation>Le tazze che a vuoto si discostano oltre il limite impostato sia in </translation>
    </message>
    <message>
        <source>positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>positivo che in negativo saranno attivate sull&apos;uscita 1</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il controllo delle tazze vuote.</source>
        <translation>Verificare che la macchina sia vuota, premere Sì per eseguire il controllo delle tazze vuote.</translation>
    </message>
</context>
<context>
    <name>TTrasfView</name>
    <message>
        <source>Trasferimento in corso</source>
        <translation>Trasferimento in corso</translation>
    </message>
    <message>
        <source>%v di %m tazze</source>
        <translation>%v di %m tazze</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <source>TABELLA TARA</source>
        <translation>TABELLA TARA</translation>
    </message>
    <message>
        <source>Rinfresca</source>
        <translation>Rinfresca</translation>
    </message>
    <message>
        <source>La catena ha %1 tazze: la tabella della centralina ne contiene %2, le tazze oltre la %2 non sono mostrate.</source>
        <translation>La catena ha %1 tazze: la tabella della centralina ne contiene %2, le tazze oltre la %2 non sono mostrate.</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Tazza</translation>
    </message>
</context>
</TS>
