<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>HelpCommand</name>
    <message>
        <source>Manuale non trovato: %1</source>
        <translation>Το εγχειρίδιο δεν βρέθηκε: %1</translation>
    </message>
    <message>
        <source>Nessun programma per aprire il manuale %1</source>
        <translation>Κανένα πρόγραμμα για το άνοιγμα του εγχειριδίου %1</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>Impostazioni di stampa non salvate: %1</source>
        <translation>Οι ρυθμίσεις εκτύπωσης δεν αποθηκεύτηκαν: %1</translation>
    </message>
    <message>
        <source>Il modulo di lingua %1 è danneggiato e non è stato caricato.</source>
        <translation>Η μονάδα γλώσσας %1 είναι κατεστραμμένη και δεν φορτώθηκε.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>&amp;Sì</source>
        <translation>Ναι (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Όχι (&amp;O)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Informazioni Programma</source>
        <translation>Πληροφορίες προγράμματος</translation>
    </message>
    <message>
        <source>Nome Prodotto : </source>
        <translation>Όνομα προϊόντος : </translation>
    </message>
    <message>
        <source>Versione : </source>
        <translation>Έκδοση : </translation>
    </message>
    <message>
        <source>Copyright © Quarvel - Tutti i diritti riservati</source>
        <translation>Copyright © Quarvel - Με επιφύλαξη παντός δικαιώματος</translation>
    </message>
    <message>
        <source>Programma Gestione Calibratrice</source>
        <translation>Πρόγραμμα διαχείρισης μηχανής διαλογής</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
