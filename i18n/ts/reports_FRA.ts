<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>GradeSheetText</name>
    <message>
        <source>Stampata da %1 - Numero Registrazione %2</source>
        <translation>Imprimé par %1 - Numéro d&apos;enregistrement %2</translation>
    </message>
    <message>
        <source>Stampata da %1 - bolla non archiviata</source>
        <translation>Imprimé par %1 - bon de livraison non archivé</translation>
    </message>
</context>
<context>
    <name>NotePage</name>
    <message>
        <source>STAMPA BOLLA</source>
        <translation>BON DE LIVRAISON</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Totaux provisoires</translation>
    </message>
    <message>
        <source>Numero Bolla:</source>
        <translation>N° du bon :</translation>
    </message>
    <message>
        <source>Numero Registrazione :</source>
        <translation>N° d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Codice Programma :</source>
        <translation>Code programme :</translation>
    </message>
    <message>
        <source>Descrizione programma</source>
        <translation>Description du programme</translation>
    </message>
    <message>
        <source>Totale Q%1</source>
        <translation>Total Q%1</translation>
    </message>
    <message>
        <source>Totale Generale</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Totale Partita</source>
        <translation>Total du lot</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>calibre</translation>
    </message>
    <message>
        <source>peso</source>
        <translation>poids</translation>
    </message>
    <message>
        <source>Totali</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Perc.</source>
        <translation>%</translation>
    </message>
    <message>
        <source>QUALITA </source>
        <translation>QUALITÉ </translation>
    </message>
</context>
<context>
    <name>NotePdfArchive</name>
    <message>
        <source>La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non salvata in PDF.</source>
        <translation>Le dossier PDF des bons de livraison %1 n&apos;existe pas : le bon est imprimé, mais pas enregistré en PDF.</translation>
    </message>
    <message>
        <source>Impossibile salvare la bolla in PDF: %1</source>
        <translation>Impossible d&apos;enregistrer le bon de livraison en PDF : %1</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>nessuna risposta entro %1 ms</source>
        <translation>aucune réponse en %1 ms</translation>
    </message>
    <message>
        <source>nessuna connessione entro %1 ms</source>
        <translation>aucune connexion en %1 ms</translation>
    </message>
    <message>
        <source>risposta non valida: %1</source>
        <translation>réponse non valide : %1</translation>
    </message>
    <message>
        <source>Bolla %1 stampata dal server di stampa</source>
        <translation>Bon %1 imprimé par le serveur d&apos;impression</translation>
    </message>
    <message>
        <source>Bolla %1 non stampata: %2</source>
        <translation>Bon %1 non imprimé : %2</translation>
    </message>
    <message>
        <source>bolla %1 stampata su questo PC</source>
        <translation>bon %1 imprimé sur ce PC</translation>
    </message>
    <message>
        <source>bolla %1 NON stampata: %2</source>
        <translation>bon %1 NON imprimé : %2</translation>
    </message>
    <message>
        <source>Server di stampa non raggiungibile (%1): %2</source>
        <translation>Serveur d&apos;impression injoignable (%1) : %2</translation>
    </message>
    <message>
        <source>Il server di stampa non ha stampato la bolla (%1): %2</source>
        <translation>Le serveur d&apos;impression n&apos;a pas imprimé le bon (%1) : %2</translation>
    </message>
    <message>
        <source>Nessuna risposta dal server di stampa (%1): %2; se il server la stampa più tardi, uscirà due volte</source>
        <translation>Aucune réponse du serveur d&apos;impression (%1) : %2 ; si le serveur l&apos;imprime plus tard, il sortira deux fois</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>il file PDF non si apre</source>
        <translation>le fichier PDF ne s&apos;ouvre pas</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>nessuna stampante installata</source>
        <translation>aucune imprimante installée</translation>
    </message>
    <message>
        <source>la stampante %1 non accetta la stampa</source>
        <translation>l&apos;imprimante %1 n&apos;accepte pas l&apos;impression</translation>
    </message>
</context>
<context>
    <name>TPrint_Prog</name>
    <message>
        <source>Programma :</source>
        <translation>Programme :</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>calibre</translation>
    </message>
    <message>
        <source>Pesi</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Qualita </source>
        <translation>Qualité </translation>
    </message>
    <message>
        <source>Programma %1</source>
        <translation>Programme %1</translation>
    </message>
</context>
<context>
    <name>TPrint_boll</name>
    <message>
        <source>errore bolla in stampa</source>
        <translation>erreur d&apos;impression du bon de livraison</translation>
    </message>
    <message>
        <source>errore programma in stampa</source>
        <translation>erreur d&apos;impression du programme</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Totaux provisoires</translation>
    </message>
    <message>
        <source>Bolla %1</source>
        <translation>Bon de livraison %1</translation>
    </message>
    <message>
        <source>Bolla non archiviata</source>
        <translation>Bon de livraison non archivé</translation>
    </message>
    <message>
        <source>%1 non stampata: %2</source>
        <translation>%1 non imprimé : %2</translation>
    </message>
    <message>
        <source>stampa annullata: programma in chiusura</source>
        <translation>impression annulée : le programme se ferme</translation>
    </message>
    <message>
        <source>non stampata: sostituita dalla richiesta della bolla %1</source>
        <translation>non imprimé : remplacé par la demande du bon %1</translation>
    </message>
</context>
<context>
    <name>Tprint_Install</name>
    <message>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>RAPPORT D&apos;INSTALLATION</translation>
    </message>
    <message>
        <source>Numero Linee =</source>
        <translation>Nombre de lignes =</translation>
    </message>
    <message>
        <source>Numero Tazze =</source>
        <translation>Nombre de godets =</translation>
    </message>
    <message>
        <source>Ritardo Tara =</source>
        <translation>Retard tare =</translation>
    </message>
    <message>
        <source>Tipo Tara =</source>
        <translation>Type de tare =</translation>
    </message>
    <message>
        <source>Direzione encoder =</source>
        <translation>Sens du codeur =</translation>
    </message>
    <message>
        <source>Zero Encoder =</source>
        <translation>Zéro codeur =</translation>
    </message>
    <message>
        <source>Fine Campione</source>
        <translation>Fin d&apos;échantillon</translation>
    </message>
    <message>
        <source>Distanza FC =</source>
        <translation>Distance fin échantillon =</translation>
    </message>
    <message>
        <source>Durata FC =</source>
        <translation>Durée fin échantillon =</translation>
    </message>
    <message>
        <source>Seriale Centralina =</source>
        <translation>Série contrôleur =</translation>
    </message>
    <message>
        <source>Seriale  Barcode   =</source>
        <translation>Série code-barres =</translation>
    </message>
    <message>
        <source>Seriale  Scarti       =</source>
        <translation>Série écarts =</translation>
    </message>
    <message>
        <source>punto iniz. peso L1 =</source>
        <translation>début pesée L1 =</translation>
    </message>
    <message>
        <source>punto Fine peso L1 =</source>
        <translation>fin pesée L1 =</translation>
    </message>
    <message>
        <source>Kappa  L1 =</source>
        <translation>Kappa L1 =</translation>
    </message>
    <message>
        <source>Qualità  L1 =</source>
        <translation>Qualité L1 =</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
</context>
</TS>
