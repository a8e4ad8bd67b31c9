<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>GradeSheetText</name>
    <message>
        <source>Stampata da %1 - Numero Registrazione %2</source>
        <translation>Impresso por %1 - Número de registo %2</translation>
    </message>
    <message>
        <source>Stampata da %1 - bolla non archiviata</source>
        <translation>Impresso por %1 - guia de remessa não arquivada</translation>
    </message>
</context>
<context>
    <name>NotePage</name>
    <message>
        <source>STAMPA BOLLA</source>
        <translation>GUIA DE REMESSA</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Totais provisórios</translation>
    </message>
    <message>
        <source>Numero Bolla:</source>
        <translation>N.º da guia:</translation>
    </message>
    <message>
        <source>Numero Registrazione :</source>
        <translation>N.º de registo:</translation>
    </message>
    <message>
        <source>Codice Programma :</source>
        <translation>Código programa:</translation>
    </message>
    <message>
        <source>Descrizione programma</source>
        <translation>Descrição do programa</translation>
    </message>
    <message>
        <source>Totale Q%1</source>
        <translation>Total Q%1</translation>
    </message>
    <message>
        <source>Totale Generale</source>
        <translation>Total geral</translation>
    </message>
    <message>
        <source>Totale Partita</source>
        <translation>Total do lote</translation>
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
        <translation>Totais</translation>
    </message>
    <message>
        <source>Perc.</source>
        <translation>%</translation>
    </message>
    <message>
        <source>QUALITA </source>
        <translation>QUALIDADE </translation>
    </message>
</context>
<context>
    <name>NotePdfArchive</name>
    <message>
        <source>La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non salvata in PDF.</source>
        <translation>A pasta PDF das guias de remessa %1 não existe: a guia é impressa, mas não guardada em PDF.</translation>
    </message>
    <message>
        <source>Impossibile salvare la bolla in PDF: %1</source>
        <translation>Não é possível guardar a guia de remessa em PDF: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>nessuna risposta entro %1 ms</source>
        <translation>nenhuma resposta em %1 ms</translation>
    </message>
    <message>
        <source>nessuna connessione entro %1 ms</source>
        <translation>nenhuma ligação em %1 ms</translation>
    </message>
    <message>
        <source>risposta non valida: %1</source>
        <translation>resposta inválida: %1</translation>
    </message>
    <message>
        <source>Bolla %1 stampata dal server di stampa</source>
        <translation>Guia %1 impressa pelo servidor de impressão</translation>
    </message>
    <message>
        <source>Bolla %1 non stampata: %2</source>
        <translation>Guia %1 não impressa: %2</translation>
    </message>
    <message>
        <source>bolla %1 stampata su questo PC</source>
        <translation>guia %1 impressa neste PC</translation>
    </message>
    <message>
        <source>bolla %1 NON stampata: %2</source>
        <translation>guia %1 NÃO impressa: %2</translation>
    </message>
    <message>
        <source>Server di stampa non raggiungibile (%1): %2</source>
        <translation>Servidor de impressão inacessível (%1): %2</translation>
    </message>
    <message>
        <source>Il server di stampa non ha stampato la bolla (%1): %2</source>
        <translation>O servidor de impressão não imprimiu a guia (%1): %2</translation>
    </message>
    <message>
        <source>Nessuna risposta dal server di stampa (%1): %2; se il server la stampa più tardi, uscirà due volte</source>
        <translation>Nenhuma resposta do servidor de impressão (%1): %2; se o servidor a imprimir mais tarde, sairá duas vezes</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>il file PDF non si apre</source>
        <translation>o ficheiro PDF não abre</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>nessuna stampante installata</source>
        <translation>nenhuma impressora instalada</translation>
    </message>
    <message>
        <source>la stampante %1 non accetta la stampa</source>
        <translation>a impressora %1 não aceita a impressão</translation>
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
        <translation>Data:</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Descrição:</translation>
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
        <translation>Qualidade </translation>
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
        <translation>erro de impressão da guia de remessa</translation>
    </message>
    <message>
        <source>errore programma in stampa</source>
        <translation>erro de impressão do programa</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Totais provisórios</translation>
    </message>
    <message>
        <source>Bolla %1</source>
        <translation>Guia de remessa %1</translation>
    </message>
    <message>
        <source>Bolla non archiviata</source>
        <translation>Guia de remessa não arquivada</translation>
    </message>
    <message>
        <source>%1 non stampata: %2</source>
        <translation>%1 não impressa: %2</translation>
    </message>
    <message>
        <source>stampa annullata: programma in chiusura</source>
        <translation>impressão cancelada: o programa está a fechar</translation>
    </message>
    <message>
        <source>non stampata: sostituita dalla richiesta della bolla %1</source>
        <translation>não impressa: substituída pelo pedido da guia %1</translation>
    </message>
</context>
<context>
    <name>Tprint_Install</name>
    <message>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>RELATÓRIO DE INSTALAÇÃO</translation>
    </message>
    <message>
        <source>Numero Linee =</source>
        <translation>Número de linhas =</translation>
    </message>
    <message>
        <source>Numero Tazze =</source>
        <translation>Número de copos =</translation>
    </message>
    <message>
        <source>Ritardo Tara =</source>
        <translation>Atraso tara =</translation>
    </message>
    <message>
        <source>Tipo Tara =</source>
        <translation>Tipo de tara =</translation>
    </message>
    <message>
        <source>Direzione encoder =</source>
        <translation>Direção encoder =</translation>
    </message>
    <message>
        <source>Zero Encoder =</source>
        <translation>Zero encoder =</translation>
    </message>
    <message>
        <source>Fine Campione</source>
        <translation>Fim de amostra</translation>
    </message>
    <message>
        <source>Distanza FC =</source>
        <translation>Distância fim amostra =</translation>
    </message>
    <message>
        <source>Durata FC =</source>
        <translation>Duração fim amostra =</translation>
    </message>
    <message>
        <source>Seriale Centralina =</source>
        <translation>Série controlador =</translation>
    </message>
    <message>
        <source>Seriale  Barcode   =</source>
        <translation>Série código de barras =</translation>
    </message>
    <message>
        <source>Seriale  Scarti       =</source>
        <translation>Série refugo =</translation>
    </message>
    <message>
        <source>punto iniz. peso L1 =</source>
        <translation>início pesagem L1 =</translation>
    </message>
    <message>
        <source>punto Fine peso L1 =</source>
        <translation>fim pesagem L1 =</translation>
    </message>
    <message>
        <source>Kappa  L1 =</source>
        <translation>Kappa L1 =</translation>
    </message>
    <message>
        <source>Qualità  L1 =</source>
        <translation>Qualidade L1 =</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Instalação</translation>
    </message>
</context>
</TS>
