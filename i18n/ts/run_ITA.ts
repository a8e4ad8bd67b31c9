<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>LotControl</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centralina è spenta, accenderla per favore!</translation>
    </message>
    <message>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>I totali verranno azzerati, vuoi continuare ?</translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-SCARTI ON </translation>
    </message>
    <message>
        <source>richiesta totali della centralina scarti non risposta!</source>
        <translation>richiesta totali della centralina scarti non risposta!</translation>
    </message>
</context>
<context>
    <name>LotLedger</name>
    <message>
        <source>Fine partita in corso: attendere la bolla della partita</source>
        <translation>Fine partita in corso: attendere la bolla della partita</translation>
    </message>
    <message>
        <source>Partita finita senza bolla: premere F9 per salvarla</source>
        <translation>Partita finita senza bolla: premere F9 per salvarla</translation>
    </message>
    <message>
        <source>totali di partita</source>
        <translation>totali di partita</translation>
    </message>
    <message>
        <source>totali correnti</source>
        <translation>totali correnti</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centralina è spenta, accenderla per favore!</translation>
    </message>
    <message>
        <source>Fine partita: i totali della partita non sono stati letti.
La bolla non è stata salvata e i totali non sono stati azzerati.
Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.</source>
        <translation>Fine partita: i totali della partita non sono stati letti.
La bolla non è stata salvata e i totali non sono stati azzerati.
Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.</translation>
    </message>
    <message>
        <source>Fine partita: la bolla non è stata salvata.
%1
I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli stessi contatori (%2), salva la bolla e poi li azzera.</source>
        <translation>Fine partita: la bolla non è stata salvata.
%1
I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli stessi contatori (%2), salva la bolla e poi li azzera.</translation>
    </message>
    <message>
        <source>Centralina scarti: fine partita non eseguita, premere F9 per riprovare</source>
        <translation>Centralina scarti: fine partita non eseguita, premere F9 per riprovare</translation>
    </message>
</context>
<context>
    <name>LotPanel</name>
    <message>
        <source>Partita</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Bolla N.</translation>
    </message>
    <message>
        <source>Totale Partita kg</source>
        <translation>Totale Partita kg</translation>
    </message>
    <message>
        <source>Tazze</source>
        <translation>Tazze</translation>
    </message>
    <message>
        <source>tazza N.</source>
        <translation>tazza N.</translation>
    </message>
    <message>
        <source>tazze sbagliate</source>
        <translation>tazze sbagliate</translation>
    </message>
    <message>
        <source>lista Barcode </source>
        <translation>lista Barcode </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Fine</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>&amp;Lavorazione</source>
        <translation>&amp;Lavorazione</translation>
    </message>
    <message>
        <source>Programma  (F2)</source>
        <translation>Programma  (F2)</translation>
    </message>
    <message>
        <source>&amp;Dati   (F3)</source>
        <translation>&amp;Dati   (F3)</translation>
    </message>
    <message>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>&amp;Modifica P/U  (F6)</translation>
    </message>
    <message>
        <source>&amp;Stampa   (F7)</source>
        <translation>&amp;Stampa   (F7)</translation>
    </message>
    <message>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>&amp;Azzeramento   (F8)</translation>
    </message>
    <message>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>&amp;Fine Lavorazione (F9)</translation>
    </message>
    <message>
        <source>&amp;Totali</source>
        <translation>&amp;Totali</translation>
    </message>
    <message>
        <source>&amp;Programmi</source>
        <translation>&amp;Programmi</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Co&amp;pia</source>
        <translation>Co&amp;pia</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Bolle</translation>
    </message>
    <message>
        <source>Nuova</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>esporta per Date</source>
        <translation>esporta per Date</translation>
    </message>
    <message>
        <source>esporta giornaliero</source>
        <translation>esporta giornaliero</translation>
    </message>
    <message>
        <source>Azzeramento Bolle</source>
        <translation>Azzeramento Bolle</translation>
    </message>
    <message>
        <source>Opzioni Archivio</source>
        <translation>Opzioni Archivio</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Produttori</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Azzera Produttori</source>
        <translation>Azzera Produttori</translation>
    </message>
    <message>
        <source>&amp;Servizio</source>
        <translation>&amp;Servizio</translation>
    </message>
    <message>
        <source>&amp;Installazione</source>
        <translation>&amp;Installazione</translation>
    </message>
    <message>
        <source>&amp;Calibratrice</source>
        <translation>&amp;Calibratrice</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>&amp;Programma</translation>
    </message>
    <message>
        <source>&amp;Salva su Penna USB</source>
        <translation>&amp;Salva su Penna USB</translation>
    </message>
    <message>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>&amp;Ripristina da Penna USB</translation>
    </message>
    <message>
        <source>&amp;Assistenza</source>
        <translation>&amp;Assistenza</translation>
    </message>
    <message>
        <source>&amp;Calibrazione</source>
        <translation>&amp;Calibrazione</translation>
    </message>
    <message>
        <source>Controllo CE&amp;LLE</source>
        <translation>Controllo CE&amp;LLE</translation>
    </message>
    <message>
        <source>&amp;Memorizzato</source>
        <translation>&amp;Memorizzato</translation>
    </message>
    <message>
        <source>&amp;Encoder</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Co&amp;ntrollo Tazze</translation>
    </message>
    <message>
        <source>&amp;Oscilloscopio</source>
        <translation>&amp;Oscilloscopio</translation>
    </message>
    <message>
        <source>Ta&amp;bella Tara</source>
        <translation>Ta&amp;bella Tara</translation>
    </message>
    <message>
        <source>&amp;Reset Centralina</source>
        <translation>&amp;Reset Centralina</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Co&amp;ntrollo Remoto</translation>
    </message>
    <message>
        <source>&amp;Settaggi</source>
        <translation>&amp;Settaggi</translation>
    </message>
    <message>
        <source>&amp;Connesione</source>
        <translation>&amp;Connesione</translation>
    </message>
    <message>
        <source>&amp;Disconnetti</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Mappa errori Pellix</translation>
    </message>
    <message>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Aggiorna Tempi Scarti</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Portoghese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Greco</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Cinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Russo</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Indiano</source>
        <translation>Indiano</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Esporta…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>&amp;Importa…</source>
        <translation>&amp;Importa…</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Parametro non previsto: %1</source>
        <translation>Parametro non previsto: %1</translation>
    </message>
</context>
<context>
    <name>QualitySummary</name>
    <message>
        <source>Totali Qualita</source>
        <translation>Totali Qualita</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualita %1</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>RunLock</name>
    <message>
        <source>Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.</source>
        <translation>Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.</translation>
    </message>
    <message>
        <source>Il file di blocco %1 non si apre: %2</source>
        <translation>Il file di blocco %1 non si apre: %2</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Mappa errori Pellix</translation>
    </message>
    <message>
        <source>Errori Centralina Scarti</source>
        <translation>Errori Centralina Scarti</translation>
    </message>
    <message>
        <source>Programma Peso = 0</source>
        <translation>Programma Peso = 0</translation>
    </message>
    <message>
        <source>Set-Up Singola/Doppia</source>
        <translation>Set-Up Singola/Doppia</translation>
    </message>
    <message>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Set-Up i due rele di carico = 0</translation>
    </message>
    <message>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Set-Up i due rele di scarico = 0</translation>
    </message>
    <message>
        <source>Set-Up k-Peso = 0</source>
        <translation>Set-Up k-Peso = 0</translation>
    </message>
    <message>
        <source>rele Scarico Destro non assegnato</source>
        <translation>rele Scarico Destro non assegnato</translation>
    </message>
    <message>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>rele Scarico Sinistro non assegnato</translation>
    </message>
    <message>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Doppia manca 1 rele o 1 sensore di carico</translation>
    </message>
    <message>
        <source>Ciclo On Tara valore errato</source>
        <translation>Ciclo On Tara valore errato</translation>
    </message>
    <message>
        <source>seriale Ricezione buffer pieno</source>
        <translation>seriale Ricezione buffer pieno</translation>
    </message>
    <message>
        <source>seriale Trasmissione Time-Out</source>
        <translation>seriale Trasmissione Time-Out</translation>
    </message>
    <message>
        <source>comandi J/K errati</source>
        <translation>comandi J/K errati</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</translation>
    </message>
    <message>
        <source>Installazione non stampata: %1</source>
        <translation>Installazione non stampata: %1</translation>
    </message>
    <message>
        <source>Blocco Alimentazione</source>
        <translation>Blocco Alimentazione</translation>
    </message>
    <message>
        <source>Allarme qualita</source>
        <translation>Allarme qualita</translation>
    </message>
    <message>
        <source>Preview stampa</source>
        <translation>Preview stampa</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualita %1</translation>
    </message>
    <message>
        <source>Orv Campionatrice</source>
        <translation>Orv Campionatrice</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centralina è spenta, accenderla per favore!</translation>
    </message>
    <message>
        <source>? - errore scarti </source>
        <translation>? - errore scarti </translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-SCARTI ON </translation>
    </message>
    <message>
        <source>0 - Accesa    </source>
        <translation>0 - Accesa    </translation>
    </message>
    <message>
        <source>1 - Stand By</source>
        <translation>1 - Stand By</translation>
    </message>
    <message>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Attesa Encoder</translation>
    </message>
    <message>
        <source>3 - Tara iniziale</source>
        <translation>3 - Tara iniziale</translation>
    </message>
    <message>
        <source>4 - Lavorazione</source>
        <translation>4 - Lavorazione</translation>
    </message>
    <message>
        <source>5 - Fine partita</source>
        <translation>5 - Fine partita</translation>
    </message>
    <message>
        <source>0 - SCARTI ON </source>
        <translation>0 - SCARTI ON </translation>
    </message>
    <message>
        <source>1 - attesa scar.</source>
        <translation>1 - attesa scar.</translation>
    </message>
    <message>
        <source>2 - SCARICO</source>
        <translation>2 - SCARICO</translation>
    </message>
    <message>
        <source>3 - ass. tara</source>
        <translation>3 - ass. tara</translation>
    </message>
    <message>
        <source>4 - tara in corso</source>
        <translation>4 - tara in corso</translation>
    </message>
    <message>
        <source>5 - att. carico</source>
        <translation>5 - att. carico</translation>
    </message>
    <message>
        <source>6 - Carico Sing.</source>
        <translation>6 - Carico Sing.</translation>
    </message>
    <message>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Ass. e Accum.</translation>
    </message>
    <message>
        <source>8 - Doppia Carico</source>
        <translation>8 - Doppia Carico</translation>
    </message>
    <message>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Ass. Accum. Pos.</translation>
    </message>
    <message>
        <source>errore ciclo on scarti</source>
        <translation>errore ciclo on scarti</translation>
    </message>
    <message>
        <source> Stampa Programma </source>
        <translation> Stampa Programma </translation>
    </message>
    <message>
        <source>Programma %1 non stampato: %2</source>
        <translation>Programma %1 non stampato: %2</translation>
    </message>
    <message>
        <source>Com non disponibile nel computer, il programma terminera!</source>
        <translation>Com non disponibile nel computer, il programma terminera!</translation>
    </message>
    <message>
        <source>Com Scarti non disponibile nel computer, il programma terminera!</source>
        <translation>Com Scarti non disponibile nel computer, il programma terminera!</translation>
    </message>
    <message>
        <source>0-SCARTI off </source>
        <translation>0-SCARTI off </translation>
    </message>
    <message>
        <source>Bolla temporanea non presente!</source>
        <translation>Bolla temporanea non presente!</translation>
    </message>
    <message>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>Vuoi esportare i dati verso AS400 ?</translation>
    </message>
    <message>
        <source>0 - Centralina off </source>
        <translation>0 - Centralina off </translation>
    </message>
    <message>
        <source>Impostazioni incomplete: centralina non configurata</source>
        <translation>Impostazioni incomplete: centralina non configurata</translation>
    </message>
    <message>
        <source>set Encoder orario</source>
        <translation>set Encoder orario</translation>
    </message>
    <message>
        <source>set Encoder antiorario</source>
        <translation>set Encoder antiorario</translation>
    </message>
    <message>
        <source>tz/s</source>
        <translation>tz/s</translation>
    </message>
    <message>
        <source>Trasf.  Programma Kl2 = %1 %</source>
        <translation>Trasf.  Programma Kl2 = %1 %</translation>
    </message>
    <message>
        <source>Vista ufficio non avviata: %1</source>
        <translation>Vista ufficio non avviata: %1</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>gr</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
</context>
<context>
    <name>TotalsPage</name>
    <message>
        <source>Calibro</source>
        <translation>Calibro</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Percentuale</translation>
    </message>
</context>
</TS>
