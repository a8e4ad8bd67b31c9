<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>CalibrationAnimation</name>
    <message>
        <source>campione in pesata</source>
        <translation>échantillon en pesée</translation>
    </message>
</context>
<context>
    <name>ControllerReset</name>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il reset della centralina.</source>
        <translation>Vérifiez que la machine est vide, puis appuyez sur Oui pour réinitialiser le contrôleur.</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Le contrôleur est éteint, veuillez l&apos;allumer !</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <source>Calibrazione Linee</source>
        <translation>Étalonnage des lignes</translation>
    </message>
    <message>
        <source>Procedura Automatica</source>
        <translation>Procédure automatique</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Peso Campione</source>
        <translation>Poids échantillon</translation>
    </message>
    <message>
        <source>Procedura Manuale</source>
        <translation>Procédure manuelle</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Ligne</translation>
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
        <translation>Poids</translation>
    </message>
    <message>
        <source>Correzione errori</source>
        <translation>Correction des erreurs</translation>
    </message>
    <message>
        <source>Sovrapeso</source>
        <translation>Surpoids</translation>
    </message>
    <message>
        <source>Sottopeso</source>
        <translation>Sous-poids</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.</source>
        <translation>Vérifiez que la machine est vide, puis appuyez sur Oui pour effectuer l&apos;étalonnage.</translation>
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
        <translation>Test des cellules de pesée</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <source>N. Giro</source>
        <translation>N° tour</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Ultimo Errore</source>
        <translation>Dernière erreur</translation>
    </message>
    <message>
        <source>Penultimo Errore</source>
        <translation>Avant-dernière erreur</translation>
    </message>
    <message>
        <source>Terzultimo Errore</source>
        <translation>Antépénultième erreur</translation>
    </message>
    <message>
        <source>Quartultimo Errore</source>
        <translation>Quatrième erreur avant la fin</translation>
    </message>
    <message>
        <source>Quintultimo Errore</source>
        <translation>Cinquième erreur avant la fin</translation>
    </message>
    <message>
        <source>Test Encoder</source>
        <translation>Test du codeur</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>TEST NET MÉMORISÉ</translation>
    </message>
    <message>
        <source>N. TAZZA</source>
        <translation>N° GODET</translation>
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
        <translation>Fin du test mémorisé non acceptée !</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <source>Funzione Oscilloscopio</source>
        <translation>Fonction oscilloscope</translation>
    </message>
    <message>
        <source>Linea in esame</source>
        <translation>Ligne examinée</translation>
    </message>
    <message>
        <source>Soglia lnnesco</source>
        <translation>Seuil de déclenchement</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Godet</translation>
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
        <translation>Début</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Regolazione Fase</source>
        <translation>Réglage de phase</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Fase Zero</source>
        <translation>Phase zéro</translation>
    </message>
    <message>
        <source>Salva su File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Finestra di lettura</source>
        <translation>Fenêtre de lecture</translation>
    </message>
    <message>
        <source>Fuori finestra</source>
        <translation>Hors fenêtre</translation>
    </message>
    <message>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>Attention ! La fenêtre suivante permet de modifier le fonctionnement de la machine. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>cattura</source>
        <translation>capturer</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>Fin de la fonction oscilloscope... non exécutée !</translation>
    </message>
    <message>
        <source>Punto di campionamento</source>
        <translation>Point d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Segnale (conteggi grezzi)</source>
        <translation>Signal (points bruts)</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <source>Test Tazze Vuote</source>
        <translation>Test des godets vides</translation>
    </message>
    <message>
        <source>Numero Tazza</source>
        <translation>Numéro godet</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Limite +/-</source>
        <translation>Limite +/-</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.</source>
        <translation>Cette fonction sert à localiser les godets / chariots défectueux.</translation>
    </message>
    <message>
        <source>Le tazze che a vuoto si discostano oltre il limite impostato sia in </source>
        <translation>Les godets qui, à vide, s&apos;écartent au-delà de la limite réglée, aussi bien en </translation>
    </message>
    <message>
        <source>positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>positif qu&apos;en négatif, seront activés sur la sortie 1</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il controllo delle tazze vuote.</source>
        <translation>Vérifiez que la machine est vide, puis appuyez sur Oui pour effectuer le test des godets vides.</translation>
    </message>
</context>
<context>
    <name>TTrasfView</name>
    <message>
        <source>Trasferimento in corso</source>
        <translation>Transfert en cours</translation>
    </message>
    <message>
        <source>%v di %m tazze</source>
        <translation>%v sur %m godets</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <source>TABELLA TARA</source>
        <translation>TABLE DES TARES</translation>
    </message>
    <message>
        <source>Rinfresca</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>La catena ha %1 tazze: la tabella della centralina ne contiene %2, le tazze oltre la %2 non sono mostrate.</source>
        <translation>La chaîne a %1 godets : la table du contrôleur en contient %2, les godets au-delà du %2e ne sont pas affichés.</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Godet</translation>
    </message>
</context>
</TS>
