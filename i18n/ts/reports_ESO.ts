<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>GradeSheetText</name>
    <message>
        <source>Stampata da %1 - Numero Registrazione %2</source>
        <translation>Impreso por %1 - Número de registro %2</translation>
    </message>
    <message>
        <source>Stampata da %1 - bolla non archiviata</source>
        <translation>Impreso por %1 - albarán no archivado</translation>
    </message>
</context>
<context>
    <name>NotePage</name>
    <message>
        <source>STAMPA BOLLA</source>
        <translation>ALBARÁN</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Totales provisionales</translation>
    </message>
    <message>
        <source>Numero Bolla:</source>
        <translation>N.º de albarán:</translation>
    </message>
    <message>
        <source>Numero Registrazione :</source>
        <translation>N.º de registro:</translation>
    </message>
    <message>
        <source>Codice Programma :</source>
        <translation>Código programa:</translation>
    </message>
    <message>
        <source>Descrizione programma</source>
        <translation>Descripción del programa</translation>
    </message>
    <message>
        <source>Totale Q%1</source>
        <translation>Total Q%1</translation>
    </message>
    <message>
        <source>Totale Generale</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Totale Partita</source>
        <translation>Total partida</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>calibre</translation>
    </message>
    <message>
        <source>peso</source>
        <translation>peso</translation>
    </message>
    <message>
        <source>Totali</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Perc.</source>
        <translation>%</translation>
    </message>
    <message>
        <source>QUALITA </source>
        <translation>CALIDAD </translation>
    </message>
</context>
<context>
    <name>NotePdfArchive</name>
    <message>
        <source>La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non salvata in PDF.</source>
        <translation>La carpeta PDF de albaranes %1 no existe: el albarán se imprime, pero no se guarda en PDF.</translation>
    </message>
    <message>
        <source>Impossibile salvare la bolla in PDF: %1</source>
        <translation>No se puede guardar el albarán en PDF: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>nessuna risposta entro %1 ms</source>
        <translation>ninguna respuesta en %1 ms</translation>
    </message>
    <message>
        <source>nessuna connessione entro %1 ms</source>
        <translation>ninguna conexión en %1 ms</translation>
    </message>
    <message>
        <source>risposta non valida: %1</source>
        <translation>respuesta no válida: %1</translation>
    </message>
    <message>
        <source>Bolla %1 stampata dal server di stampa</source>
        <translation>Albarán %1 impreso por el servidor de impresión</translation>
    </message>
    <message>
        <source>Bolla %1 non stampata: %2</source>
        <translation>Albarán %1 no impreso: %2</translation>
    </message>
    <message>
        <source>bolla %1 stampata su questo PC</source>
        <translation>albarán %1 impreso en este PC</translation>
    </message>
    <message>
        <source>bolla %1 NON stampata: %2</source>
        <translation>albarán %1 NO impreso: %2</translation>
    </message>
    <message>
        <source>Server di stampa non raggiungibile (%1): %2</source>
        <translation>Servidor de impresión no disponible (%1): %2</translation>
    </message>
    <message>
        <source>Il server di stampa non ha stampato la bolla (%1): %2</source>
        <translation>El servidor de impresión no imprimió el albarán (%1): %2</translation>
    </message>
    <message>
        <source>Nessuna risposta dal server di stampa (%1): %2; se il server la stampa più tardi, uscirà due volte</source>
        <translation>Ninguna respuesta del servidor de impresión (%1): %2; si el servidor lo imprime más tarde, saldrá dos veces</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>il file PDF non si apre</source>
        <translation>el archivo PDF no se abre</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>nessuna stampante installata</source>
        <translation>ninguna impresora instalada</translation>
    </message>
    <message>
        <source>la stampante %1 non accetta la stampa</source>
        <translation>la impresora %1 no acepta la impresión</translation>
    </message>
</context>
<context>
    <name>TPrint_Prog</name>
    <message>
        <source>Programma :</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>calibre</translation>
    </message>
    <message>
        <source>Pesi</source>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Qualita </source>
        <translation>Calidad </translation>
    </message>
    <message>
        <source>Programma %1</source>
        <translation>Programa %1</translation>
    </message>
</context>
<context>
    <name>TPrint_boll</name>
    <message>
        <source>errore bolla in stampa</source>
        <translation>error de impresión del albarán</translation>
    </message>
    <message>
        <source>errore programma in stampa</source>
        <translation>error de impresión del programa</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Totales provisionales</translation>
    </message>
    <message>
        <source>Bolla %1</source>
        <translation>Albarán %1</translation>
    </message>
    <message>
        <source>Bolla non archiviata</source>
        <translation>Albarán no archivado</translation>
    </message>
    <message>
        <source>%1 non stampata: %2</source>
        <translation>%1 no impreso: %2</translation>
    </message>
    <message>
        <source>stampa annullata: programma in chiusura</source>
        <translation>impresión cancelada: el programa se está cerrando</translation>
    </message>
    <message>
        <source>non stampata: sostituita dalla richiesta della bolla %1</source>
        <translation>no impreso: sustituido por la solicitud del albarán %1</translation>
    </message>
</context>
<context>
    <name>Tprint_Install</name>
    <message>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>INFORME DE INSTALACIÓN</translation>
    </message>
    <message>
        <source>Numero Linee =</source>
        <translation>Número de líneas =</translation>
    </message>
    <message>
        <source>Numero Tazze =</source>
        <translation>Número de cazoletas =</translation>
    </message>
    <message>
        <source>Ritardo Tara =</source>
        <translation>Retardo tara =</translation>
    </message>
    <message>
        <source>Tipo Tara =</source>
        <translation>Tipo de tara =</translation>
    </message>
    <message>
        <source>Direzione encoder =</source>
        <translation>Dirección encoder =</translation>
    </message>
    <message>
        <source>Zero Encoder =</source>
        <translation>Cero encoder =</translation>
    </message>
    <message>
        <source>Fine Campione</source>
        <translation>Fin de muestra</translation>
    </message>
    <message>
        <source>Distanza FC =</source>
        <translation>Distancia fin muestra =</translation>
    </message>
    <message>
        <source>Durata FC =</source>
        <translation>Duración fin muestra =</translation>
    </message>
    <message>
        <source>Seriale Centralina =</source>
        <translation>Serie controlador =</translation>
    </message>
    <message>
        <source>Seriale  Barcode   =</source>
        <translation>Serie código de barras =</translation>
    </message>
    <message>
        <source>Seriale  Scarti       =</source>
        <translation>Serie destrío =</translation>
    </message>
    <message>
        <source>punto iniz. peso L1 =</source>
        <translation>inicio pesaje L1 =</translation>
    </message>
    <message>
        <source>punto Fine peso L1 =</source>
        <translation>fin pesaje L1 =</translation>
    </message>
    <message>
        <source>Kappa  L1 =</source>
        <translation>Kappa L1 =</translation>
    </message>
    <message>
        <source>Qualità  L1 =</source>
        <translation>Calidad L1 =</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Instalación</translation>
    </message>
</context>
</TS>
