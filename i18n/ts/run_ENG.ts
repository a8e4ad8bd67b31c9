<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>LotControl</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>The controller is off, please switch it on!</translation>
    </message>
    <message>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>The totals will be zeroed, do you want to continue?</translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-REJECT ON </translation>
    </message>
    <message>
        <source>richiesta totali della centralina scarti non risposta!</source>
        <translation>the reject station controller did not answer the totals request!</translation>
    </message>
</context>
<context>
    <name>LotLedger</name>
    <message>
        <source>Fine partita in corso: attendere la bolla della partita</source>
        <translation>End of lot under way: wait for the lot&apos;s delivery note</translation>
    </message>
    <message>
        <source>Partita finita senza bolla: premere F9 per salvarla</source>
        <translation>Lot ended without a delivery note: press F9 to store it</translation>
    </message>
    <message>
        <source>totali di partita</source>
        <translation>lot totals</translation>
    </message>
    <message>
        <source>totali correnti</source>
        <translation>running totals</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>The controller is off, please switch it on!</translation>
    </message>
    <message>
        <source>Fine partita: i totali della partita non sono stati letti.
La bolla non è stata salvata e i totali non sono stati azzerati.
Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.</source>
        <translation>End of lot: the lot totals were not read.
The delivery note was not stored and the totals were not zeroed.
Press F9: it reads the same counters again (%1), stores the delivery note and then zeroes them.</translation>
    </message>
    <message>
        <source>Fine partita: la bolla non è stata salvata.
%1
I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli stessi contatori (%2), salva la bolla e poi li azzera.</source>
        <translation>End of lot: the delivery note was not stored.
%1
The totals were not zeroed. Once the cause is removed, press F9: it reads the same counters again (%2), stores the delivery note and then zeroes them.</translation>
    </message>
    <message>
        <source>Centralina scarti: fine partita non eseguita, premere F9 per riprovare</source>
        <translation>Reject station: end of lot not carried out, press F9 to try again</translation>
    </message>
</context>
<context>
    <name>LotPanel</name>
    <message>
        <source>Partita</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Delivery note no.</translation>
    </message>
    <message>
        <source>Totale Partita kg</source>
        <translation>Lot total kg</translation>
    </message>
    <message>
        <source>Tazze</source>
        <translation>Cups</translation>
    </message>
    <message>
        <source>tazza N.</source>
        <translation>cup no.</translation>
    </message>
    <message>
        <source>tazze sbagliate</source>
        <translation>faulty cups</translation>
    </message>
    <message>
        <source>lista Barcode </source>
        <translation>Barcode list </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Fine</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Lavorazione</source>
        <translation>&amp;Work</translation>
    </message>
    <message>
        <source>Programma  (F2)</source>
        <translation>Program  (F2)</translation>
    </message>
    <message>
        <source>&amp;Dati   (F3)</source>
        <translation>Lot &amp;data   (F3)</translation>
    </message>
    <message>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>&amp;Edit P/U  (F6)</translation>
    </message>
    <message>
        <source>&amp;Stampa   (F7)</source>
        <translation>&amp;Print   (F7)</translation>
    </message>
    <message>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>&amp;Zero counters   (F8)</translation>
    </message>
    <message>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>End of &amp;lot (F9)</translation>
    </message>
    <message>
        <source>&amp;Totali</source>
        <translation>&amp;Totals</translation>
    </message>
    <message>
        <source>&amp;Programmi</source>
        <translation>&amp;Programs</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Co&amp;pia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Delivery notes</translation>
    </message>
    <message>
        <source>Nuova</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>esporta per Date</source>
        <translation>Export by dates</translation>
    </message>
    <message>
        <source>esporta giornaliero</source>
        <translation>Daily export</translation>
    </message>
    <message>
        <source>Azzeramento Bolle</source>
        <translation>Clear delivery notes</translation>
    </message>
    <message>
        <source>Opzioni Archivio</source>
        <translation>Archive options</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Growers</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Azzera Produttori</source>
        <translation>Clear growers</translation>
    </message>
    <message>
        <source>&amp;Servizio</source>
        <translation>&amp;Service</translation>
    </message>
    <message>
        <source>&amp;Installazione</source>
        <translation>&amp;Installation</translation>
    </message>
    <message>
        <source>&amp;Calibratrice</source>
        <translation>&amp;Grading machine</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Salva su Penna USB</source>
        <translation>&amp;Save to USB stick</translation>
    </message>
    <message>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>&amp;Restore from USB stick</translation>
    </message>
    <message>
        <source>&amp;Assistenza</source>
        <translation>&amp;Maintenance</translation>
    </message>
    <message>
        <source>&amp;Calibrazione</source>
        <translation>&amp;Calibration</translation>
    </message>
    <message>
        <source>Controllo CE&amp;LLE</source>
        <translation>&amp;Load cell check</translation>
    </message>
    <message>
        <source>&amp;Memorizzato</source>
        <translation>&amp;Stored net</translation>
    </message>
    <message>
        <source>&amp;Encoder</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Empty cup chec&amp;k</translation>
    </message>
    <message>
        <source>&amp;Oscilloscopio</source>
        <translation>&amp;Oscilloscope</translation>
    </message>
    <message>
        <source>Ta&amp;bella Tara</source>
        <translation>&amp;Tare table</translation>
    </message>
    <message>
        <source>&amp;Reset Centralina</source>
        <translation>&amp;Reset controller</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Remote co&amp;ntrol</translation>
    </message>
    <message>
        <source>&amp;Settaggi</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Connesione</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;Disconnetti</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Pellix error map</translation>
    </message>
    <message>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Update reject times</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portoghese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Greco</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Cinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Russo</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Indiano</source>
        <translation>Indian</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Esporta…</source>
        <translation>E&amp;xport…</translation>
    </message>
    <message>
        <source>&amp;Importa…</source>
        <translation>&amp;Import…</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Parametro non previsto: %1</source>
        <translation>Unexpected parameter: %1</translation>
    </message>
</context>
<context>
    <name>QualitySummary</name>
    <message>
        <source>Totali Qualita</source>
        <translation>Quality totals</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Quality %1</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RunLock</name>
    <message>
        <source>Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.</source>
        <translation>Orv is open on this archive: close Orv and repeat the command.</translation>
    </message>
    <message>
        <source>Il file di blocco %1 non si apre: %2</source>
        <translation>The lock file %1 cannot be opened: %2</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Pellix error map</translation>
    </message>
    <message>
        <source>Errori Centralina Scarti</source>
        <translation>Reject station controller errors</translation>
    </message>
    <message>
        <source>Programma Peso = 0</source>
        <translation>Weight program = 0</translation>
    </message>
    <message>
        <source>Set-Up Singola/Doppia</source>
        <translation>Set-up single/double</translation>
    </message>
    <message>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Set-up: both load relays = 0</translation>
    </message>
    <message>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Set-up: both discharge relays = 0</translation>
    </message>
    <message>
        <source>Set-Up k-Peso = 0</source>
        <translation>Set-up weight factor = 0</translation>
    </message>
    <message>
        <source>rele Scarico Destro non assegnato</source>
        <translation>Right discharge relay not assigned</translation>
    </message>
    <message>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>Left discharge relay not assigned</translation>
    </message>
    <message>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Double: 1 load relay or 1 load sensor missing</translation>
    </message>
    <message>
        <source>Ciclo On Tara valore errato</source>
        <translation>Cycle on: wrong tare value</translation>
    </message>
    <message>
        <source>seriale Ricezione buffer pieno</source>
        <translation>Serial line: receive buffer full</translation>
    </message>
    <message>
        <source>seriale Trasmissione Time-Out</source>
        <translation>Serial line: transmit time-out</translation>
    </message>
    <message>
        <source>comandi J/K errati</source>
        <translation>Wrong J/K commands</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>Warning! Changes made in the following window can alter how the machine works. Do you want to continue?</translation>
    </message>
    <message>
        <source>Installazione non stampata: %1</source>
        <translation>Installation not printed: %1</translation>
    </message>
    <message>
        <source>Blocco Alimentazione</source>
        <translation>Feed stopped</translation>
    </message>
    <message>
        <source>Allarme qualita</source>
        <translation>Quality alarm</translation>
    </message>
    <message>
        <source>Preview stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Quality %1</translation>
    </message>
    <message>
        <source>Orv Campionatrice</source>
        <translation>Orv Sampler</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>The controller is off, please switch it on!</translation>
    </message>
    <message>
        <source>? - errore scarti </source>
        <translation>? - reject error </translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-REJECT ON </translation>
    </message>
    <message>
        <source>0 - Accesa    </source>
        <translation>0 - Switched on    </translation>
    </message>
    <message>
        <source>1 - Stand By</source>
        <translation>1 - Stand-by</translation>
    </message>
    <message>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Waiting for encoder</translation>
    </message>
    <message>
        <source>3 - Tara iniziale</source>
        <translation>3 - Initial tare</translation>
    </message>
    <message>
        <source>4 - Lavorazione</source>
        <translation>4 - Working</translation>
    </message>
    <message>
        <source>5 - Fine partita</source>
        <translation>5 - End of lot</translation>
    </message>
    <message>
        <source>0 - SCARTI ON </source>
        <translation>0 - REJECT ON </translation>
    </message>
    <message>
        <source>1 - attesa scar.</source>
        <translation>1 - wait. disch.</translation>
    </message>
    <message>
        <source>2 - SCARICO</source>
        <translation>2 - DISCHARGE</translation>
    </message>
    <message>
        <source>3 - ass. tara</source>
        <translation>3 - tare acq.</translation>
    </message>
    <message>
        <source>4 - tara in corso</source>
        <translation>4 - taring</translation>
    </message>
    <message>
        <source>5 - att. carico</source>
        <translation>5 - wait. load</translation>
    </message>
    <message>
        <source>6 - Carico Sing.</source>
        <translation>6 - Single load</translation>
    </message>
    <message>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Acq. and accum.</translation>
    </message>
    <message>
        <source>8 - Doppia Carico</source>
        <translation>8 - Double load</translation>
    </message>
    <message>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Acq. accum. pos.</translation>
    </message>
    <message>
        <source>errore ciclo on scarti</source>
        <translation>reject station cycle-on error</translation>
    </message>
    <message>
        <source> Stampa Programma </source>
        <translation> Print program </translation>
    </message>
    <message>
        <source>Programma %1 non stampato: %2</source>
        <translation>Program %1 not printed: %2</translation>
    </message>
    <message>
        <source>Com non disponibile nel computer, il programma terminera!</source>
        <translation>COM port not available on this computer, the program will end!</translation>
    </message>
    <message>
        <source>Com Scarti non disponibile nel computer, il programma terminera!</source>
        <translation>Reject station COM port not available on this computer, the program will end!</translation>
    </message>
    <message>
        <source>0-SCARTI off </source>
        <translation>0-REJECT off </translation>
    </message>
    <message>
        <source>Bolla temporanea non presente!</source>
        <translation>No temporary delivery note found!</translation>
    </message>
    <message>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>Do you want to export the data to the AS400?</translation>
    </message>
    <message>
        <source>0 - Centralina off </source>
        <translation>0 - Controller off </translation>
    </message>
    <message>
        <source>Impostazioni incomplete: centralina non configurata</source>
        <translation>Settings incomplete: controller not configured</translation>
    </message>
    <message>
        <source>set Encoder orario</source>
        <translation>encoder set clockwise</translation>
    </message>
    <message>
        <source>set Encoder antiorario</source>
        <translation>encoder set anticlockwise</translation>
    </message>
    <message>
        <source>tz/s</source>
        <translation>cups/s</translation>
    </message>
    <message>
        <source>Trasf.  Programma Kl2 = %1 %</source>
        <translation>Transf.  Program Kl2 = %1 %</translation>
    </message>
    <message>
        <source>Vista ufficio non avviata: %1</source>
        <translation>Office view not started: %1</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Percentage</translation>
    </message>
</context>
</TS>
