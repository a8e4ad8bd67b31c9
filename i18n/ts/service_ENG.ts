<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>CalibrationAnimation</name>
    <message>
        <source>campione in pesata</source>
        <translation>sample being weighed</translation>
    </message>
</context>
<context>
    <name>ControllerReset</name>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il reset della centralina.</source>
        <translation>Make sure the machine is empty, then press Yes to reset the controller.</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>The controller is off, please switch it on!</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <source>Calibrazione Linee</source>
        <translation>Line calibration</translation>
    </message>
    <message>
        <source>Procedura Automatica</source>
        <translation>Automatic procedure</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Peso Campione</source>
        <translation>Sample weight</translation>
    </message>
    <message>
        <source>Procedura Manuale</source>
        <translation>Manual procedure</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>- N° -</source>
        <translation>- No. -</translation>
    </message>
    <message>
        <source>- KAPPA -</source>
        <translation>- KAPPA -</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Correzione errori</source>
        <translation>Error correction</translation>
    </message>
    <message>
        <source>Sovrapeso</source>
        <translation>Overweight</translation>
    </message>
    <message>
        <source>Sottopeso</source>
        <translation>Underweight</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.</source>
        <translation>Make sure the machine is empty, then press Yes to run the calibration.</translation>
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
        <translation>Load cell test</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <source>N. Giro</source>
        <translation>Turn no.</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ultimo Errore</source>
        <translation>Last error</translation>
    </message>
    <message>
        <source>Penultimo Errore</source>
        <translation>Second-to-last error</translation>
    </message>
    <message>
        <source>Terzultimo Errore</source>
        <translation>Third-to-last error</translation>
    </message>
    <message>
        <source>Quartultimo Errore</source>
        <translation>Fourth-to-last error</translation>
    </message>
    <message>
        <source>Quintultimo Errore</source>
        <translation>Fifth-to-last error</translation>
    </message>
    <message>
        <source>Test Encoder</source>
        <translation>Encoder test</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>STORED NET TEST</translation>
    </message>
    <message>
        <source>N. TAZZA</source>
        <translation>CUP NO.</translation>
    </message>
    <message>
        <source>TARA</source>
        <translation>TARE</translation>
    </message>
    <message>
        <source>NETTO</source>
        <translation>NET</translation>
    </message>
    <message>
        <source>Termine Memorizzato non accettato!</source>
        <translation>End of the stored test not accepted!</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <source>Funzione Oscilloscopio</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Linea in esame</source>
        <translation>Line under test</translation>
    </message>
    <message>
        <source>Soglia lnnesco</source>
        <translation>Trigger threshold</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Cup</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>massimo</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Regolazione Fase</source>
        <translation>Phase adjustment</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Fase Zero</source>
        <translation>Zero phase</translation>
    </message>
    <message>
        <source>Salva su File</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Full scale</translation>
    </message>
    <message>
        <source>Finestra di lettura</source>
        <translation>Reading window</translation>
    </message>
    <message>
        <source>Fuori finestra</source>
        <translation>Outside the window</translation>
    </message>
    <message>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>Caution! The next window can change how the machine works. Do you want to continue?</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>cattura</source>
        <translation>capture</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>End of the oscilloscope function... not carried out!</translation>
    </message>
    <message>
        <source>Punto di campionamento</source>
        <translation>Sample point</translation>
    </message>
    <message>
        <source>Segnale (conteggi grezzi)</source>
        <translation>Signal (raw counts)</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <source>Test Tazze Vuote</source>
        <translation>Empty cup test</translation>
    </message>
    <message>
        <source>Numero Tazza</source>
        <translation>Cup number</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Limite +/-</source>
        <translation>Limit +/-</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.</source>
        <translation>This function finds faulty cups / carriers.</translation>
    </message>
    <message>
        <source>Le tazze che a vuoto si discostano oltre il limite impostato sia in </source>
        <translation>Empty cups that stray beyond the set limit, either </translation>
    </message>
    <message>
        <source>positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>upwards or downwards, are activated on outlet 1</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il controllo delle tazze vuote.</source>
        <translation>Make sure the machine is empty, then press Yes to run the empty cup test.</translation>
    </message>
</context>
<context>
    <name>TTrasfView</name>
    <message>
        <source>Trasferimento in corso</source>
        <translation>Transfer in progress</translation>
    </message>
    <message>
        <source>%v di %m tazze</source>
        <translation>%v of %m cups</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <source>TABELLA TARA</source>
        <translation>TARE TABLE</translation>
    </message>
    <message>
        <source>Rinfresca</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>La catena ha %1 tazze: la tabella della centralina ne contiene %2, le tazze oltre la %2 non sono mostrate.</source>
        <translation>The chain has %1 cups: the controller&apos;s table holds %2, cups beyond number %2 are not shown.</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Cup</translation>
    </message>
</context>
</TS>
