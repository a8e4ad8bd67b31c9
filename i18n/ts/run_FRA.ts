<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>LotControl</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Le contrôleur est éteint, veuillez l&apos;allumer !</translation>
    </message>
    <message>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>Les totaux seront remis à zéro, voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-ÉCARTS ACTIFS </translation>
    </message>
    <message>
        <source>richiesta totali della centralina scarti non risposta!</source>
        <translation>le contrôleur d&apos;écarts n&apos;a pas répondu à la demande de totaux !</translation>
    </message>
</context>
<context>
    <name>LotLedger</name>
    <message>
        <source>Fine partita in corso: attendere la bolla della partita</source>
        <translation>Fin de lot en cours : attendez le bon de livraison du lot</translation>
    </message>
    <message>
        <source>Partita finita senza bolla: premere F9 per salvarla</source>
        <translation>Lot terminé sans bon de livraison : appuyez sur F9 pour l&apos;enregistrer</translation>
    </message>
    <message>
        <source>totali di partita</source>
        <translation>totaux du lot</translation>
    </message>
    <message>
        <source>totali correnti</source>
        <translation>totaux courants</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Le contrôleur est éteint, veuillez l&apos;allumer !</translation>
    </message>
    <message>
        <source>Fine partita: i totali della partita non sono stati letti.
La bolla non è stata salvata e i totali non sono stati azzerati.
Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.</source>
        <translation>Fin de lot : les totaux du lot n&apos;ont pas été lus.
Le bon de livraison n&apos;a pas été enregistré et les totaux n&apos;ont pas été remis à zéro.
Appuyez sur F9 : il relit les mêmes compteurs (%1), enregistre le bon de livraison puis les remet à zéro.</translation>
    </message>
    <message>
        <source>Fine partita: la bolla non è stata salvata.
%1
I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli stessi contatori (%2), salva la bolla e poi li azzera.</source>
        <translation>Fin de lot : le bon de livraison n&apos;a pas été enregistré.
%1
Les totaux n&apos;ont pas été remis à zéro. Une fois la cause éliminée, appuyez sur F9 : il relit les mêmes compteurs (%2), enregistre le bon de livraison puis les remet à zéro.</translation>
    </message>
    <message>
        <source>Centralina scarti: fine partita non eseguita, premere F9 per riprovare</source>
        <translation>Contrôleur d&apos;écarts : fin de lot non exécutée, appuyer sur F9 pour réessayer</translation>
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
        <translation>Bon de livraison n°</translation>
    </message>
    <message>
        <source>Totale Partita kg</source>
        <translation>Total du lot kg</translation>
    </message>
    <message>
        <source>Tazze</source>
        <translation>Godets</translation>
    </message>
    <message>
        <source>tazza N.</source>
        <translation>godet n°</translation>
    </message>
    <message>
        <source>tazze sbagliate</source>
        <translation>godets défectueux</translation>
    </message>
    <message>
        <source>lista Barcode </source>
        <translation>Liste des codes-barres </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Fine</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Lavorazione</source>
        <translation>P&amp;roduction</translation>
    </message>
    <message>
        <source>Programma  (F2)</source>
        <translation>Programme  (F2)</translation>
    </message>
    <message>
        <source>&amp;Dati   (F3)</source>
        <translation>&amp;Données   (F3)</translation>
    </message>
    <message>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>&amp;Modifier P/U  (F6)</translation>
    </message>
    <message>
        <source>&amp;Stampa   (F7)</source>
        <translation>&amp;Imprimer   (F7)</translation>
    </message>
    <message>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>&amp;Remise à zéro   (F8)</translation>
    </message>
    <message>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>&amp;Fin de lot (F9)</translation>
    </message>
    <message>
        <source>&amp;Totali</source>
        <translation>&amp;Totaux</translation>
    </message>
    <message>
        <source>&amp;Programmi</source>
        <translation>&amp;Programmes</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Co&amp;pia</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Bons de livraison</translation>
    </message>
    <message>
        <source>Nuova</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>esporta per Date</source>
        <translation>Exporter par dates</translation>
    </message>
    <message>
        <source>esporta giornaliero</source>
        <translation>Export journalier</translation>
    </message>
    <message>
        <source>Azzeramento Bolle</source>
        <translation>Effacer les bons de livraison</translation>
    </message>
    <message>
        <source>Opzioni Archivio</source>
        <translation>Options d&apos;archive</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Producteurs</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Azzera Produttori</source>
        <translation>Effacer les producteurs</translation>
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
        <translation>&amp;Calibreuse</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>&amp;Programme</translation>
    </message>
    <message>
        <source>&amp;Salva su Penna USB</source>
        <translation>&amp;Enregistrer sur clé USB</translation>
    </message>
    <message>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>&amp;Restaurer depuis clé USB</translation>
    </message>
    <message>
        <source>&amp;Assistenza</source>
        <translation>&amp;Maintenance</translation>
    </message>
    <message>
        <source>&amp;Calibrazione</source>
        <translation>Éta&amp;lonnage</translation>
    </message>
    <message>
        <source>Controllo CE&amp;LLE</source>
        <translation>Contrôle des &amp;cellules de pesée</translation>
    </message>
    <message>
        <source>&amp;Memorizzato</source>
        <translation>Net &amp;mémorisé</translation>
    </message>
    <message>
        <source>&amp;Encoder</source>
        <translation>Cod&amp;eur</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Contrôle des &amp;godets</translation>
    </message>
    <message>
        <source>&amp;Oscilloscopio</source>
        <translation>&amp;Oscilloscope</translation>
    </message>
    <message>
        <source>Ta&amp;bella Tara</source>
        <translation>&amp;Table des tares</translation>
    </message>
    <message>
        <source>&amp;Reset Centralina</source>
        <translation>&amp;Réinitialiser le contrôleur</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Commande à &amp;distance</translation>
    </message>
    <message>
        <source>&amp;Settaggi</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Connesione</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>&amp;Disconnetti</source>
        <translation>&amp;Déconnexion</translation>
    </message>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Carte des erreurs Pellix</translation>
    </message>
    <message>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Actualiser les temps d&apos;écart</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portoghese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Greco</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Cinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Russo</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Indiano</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Esporta…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Importa…</source>
        <translation>Impor&amp;ter…</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Parametro non previsto: %1</source>
        <translation>Paramètre inattendu : %1</translation>
    </message>
</context>
<context>
    <name>QualitySummary</name>
    <message>
        <source>Totali Qualita</source>
        <translation>Totaux par qualité</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualité %1</translation>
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
        <translation>Orv est ouvert sur cette archive : fermez Orv et répétez la commande.</translation>
    </message>
    <message>
        <source>Il file di blocco %1 non si apre: %2</source>
        <translation>Le fichier de verrou %1 ne s&apos;ouvre pas : %2</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Carte des erreurs Pellix</translation>
    </message>
    <message>
        <source>Errori Centralina Scarti</source>
        <translation>Erreurs du contrôleur d&apos;écarts</translation>
    </message>
    <message>
        <source>Programma Peso = 0</source>
        <translation>Programme de poids = 0</translation>
    </message>
    <message>
        <source>Set-Up Singola/Doppia</source>
        <translation>Configuration simple/double</translation>
    </message>
    <message>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Configuration : les deux relais de chargement = 0</translation>
    </message>
    <message>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Configuration : les deux relais de déchargement = 0</translation>
    </message>
    <message>
        <source>Set-Up k-Peso = 0</source>
        <translation>Configuration k-poids = 0</translation>
    </message>
    <message>
        <source>rele Scarico Destro non assegnato</source>
        <translation>Relais de déchargement droit non affecté</translation>
    </message>
    <message>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>Relais de déchargement gauche non affecté</translation>
    </message>
    <message>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Double : il manque 1 relais ou 1 capteur de chargement</translation>
    </message>
    <message>
        <source>Ciclo On Tara valore errato</source>
        <translation>Cycle actif : valeur de tare erronée</translation>
    </message>
    <message>
        <source>seriale Ricezione buffer pieno</source>
        <translation>Série : tampon de réception plein</translation>
    </message>
    <message>
        <source>seriale Trasmissione Time-Out</source>
        <translation>Série : délai d&apos;émission dépassé</translation>
    </message>
    <message>
        <source>comandi J/K errati</source>
        <translation>Commandes J/K erronées</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>Attention ! Les modifications apportées dans la fenêtre suivante peuvent altérer le fonctionnement de la machine. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Installazione non stampata: %1</source>
        <translation>Installation non imprimée : %1</translation>
    </message>
    <message>
        <source>Blocco Alimentazione</source>
        <translation>Alimentation bloquée</translation>
    </message>
    <message>
        <source>Allarme qualita</source>
        <translation>Alarme qualité</translation>
    </message>
    <message>
        <source>Preview stampa</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualité %1</translation>
    </message>
    <message>
        <source>Orv Campionatrice</source>
        <translation>Orv Échantillonneuse</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Le contrôleur est éteint, veuillez l&apos;allumer !</translation>
    </message>
    <message>
        <source>? - errore scarti </source>
        <translation>? - erreur écarts </translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-ÉCARTS ACTIFS </translation>
    </message>
    <message>
        <source>0 - Accesa    </source>
        <translation>0 - Allumé    </translation>
    </message>
    <message>
        <source>1 - Stand By</source>
        <translation>1 - En veille</translation>
    </message>
    <message>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Attente codeur</translation>
    </message>
    <message>
        <source>3 - Tara iniziale</source>
        <translation>3 - Tare initiale</translation>
    </message>
    <message>
        <source>4 - Lavorazione</source>
        <translation>4 - En production</translation>
    </message>
    <message>
        <source>5 - Fine partita</source>
        <translation>5 - Fin de lot</translation>
    </message>
    <message>
        <source>0 - SCARTI ON </source>
        <translation>0 - ÉCARTS ACTIFS </translation>
    </message>
    <message>
        <source>1 - attesa scar.</source>
        <translation>1 - att. décharge</translation>
    </message>
    <message>
        <source>2 - SCARICO</source>
        <translation>2 - DÉCHARGE</translation>
    </message>
    <message>
        <source>3 - ass. tara</source>
        <translation>3 - acq. tare</translation>
    </message>
    <message>
        <source>4 - tara in corso</source>
        <translation>4 - tarage en cours</translation>
    </message>
    <message>
        <source>5 - att. carico</source>
        <translation>5 - att. charge</translation>
    </message>
    <message>
        <source>6 - Carico Sing.</source>
        <translation>6 - Charge simple</translation>
    </message>
    <message>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Acq. et cumul</translation>
    </message>
    <message>
        <source>8 - Doppia Carico</source>
        <translation>8 - Charge double</translation>
    </message>
    <message>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Acq. cumul pos.</translation>
    </message>
    <message>
        <source>errore ciclo on scarti</source>
        <translation>erreur de cycle actif des écarts</translation>
    </message>
    <message>
        <source> Stampa Programma </source>
        <translation> Imprimer le programme </translation>
    </message>
    <message>
        <source>Programma %1 non stampato: %2</source>
        <translation>Programme %1 non imprimé : %2</translation>
    </message>
    <message>
        <source>Com non disponibile nel computer, il programma terminera!</source>
        <translation>Port COM non disponible sur l&apos;ordinateur, le programme va se terminer !</translation>
    </message>
    <message>
        <source>Com Scarti non disponibile nel computer, il programma terminera!</source>
        <translation>Port COM des écarts non disponible sur l&apos;ordinateur, le programme va se terminer !</translation>
    </message>
    <message>
        <source>0-SCARTI off </source>
        <translation>0-ÉCARTS inactifs </translation>
    </message>
    <message>
        <source>Bolla temporanea non presente!</source>
        <translation>Aucun bon de livraison temporaire !</translation>
    </message>
    <message>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>Voulez-vous exporter les données vers l&apos;AS400 ?</translation>
    </message>
    <message>
        <source>0 - Centralina off </source>
        <translation>0 - Contrôleur éteint </translation>
    </message>
    <message>
        <source>Impostazioni incomplete: centralina non configurata</source>
        <translation>Paramètres incomplets : contrôleur non configuré</translation>
    </message>
    <message>
        <source>set Encoder orario</source>
        <translation>codeur sens horaire</translation>
    </message>
    <message>
        <source>set Encoder antiorario</source>
        <translation>codeur sens antihoraire</translation>
    </message>
    <message>
        <source>tz/s</source>
        <translation>god/s</translation>
    </message>
    <message>
        <source>Trasf.  Programma Kl2 = %1 %</source>
        <translation>Transf.  Programme Kl2 = %1 %</translation>
    </message>
    <message>
        <source>Vista ufficio non avviata: %1</source>
        <translation>Vue bureau non démarrée : %1</translation>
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
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Pourcentage</translation>
    </message>
</context>
</TS>
