<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>WebPages</name>
    <message>
        <source>Vista ufficio</source>
        <translation>Vista do escritório</translation>
    </message>
    <message>
        <source>In diretta</source>
        <translation>Em direto</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Guias</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Produtores</translation>
    </message>
    <message>
        <source>Stato macchina</source>
        <translation>Estado da máquina</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Coppette al secondo</source>
        <translation>Copos por segundo</translation>
    </message>
    <message>
        <source>Blocco alimentazione</source>
        <translation>Alimentação bloqueada</translation>
    </message>
    <message>
        <source>Allarme qualità</source>
        <translation>Alarme de qualidade</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Totali del lotto</source>
        <translation>Totais do lote</translation>
    </message>
    <message>
        <source>Totale generale</source>
        <translation>Total geral</translation>
    </message>
    <message>
        <source>Qualità</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Refugos</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Quota %</source>
        <translation>Quota %</translation>
    </message>
    <message>
        <source>Aggiornato alle</source>
        <translation>Atualizado às</translation>
    </message>
    <message>
        <source>Collegamento in corso…</source>
        <translation>A ligar…</translation>
    </message>
    <message>
        <source>Collegamento perso: nuovo tentativo tra poco</source>
        <translation>Ligação perdida: nova tentativa em breve</translation>
    </message>
    <message>
        <source>Nessuna lettura finora</source>
        <translation>Nenhuma leitura até agora</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Produtor</translation>
    </message>
    <message>
        <source>Tutti i produttori</source>
        <translation>Todos os produtores</translation>
    </message>
    <message>
        <source>Esporta il periodo</source>
        <translation>Exportar o período</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Guia n.º</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Codice a barre</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Totale partita kg</source>
        <translation>Total do lote kg</translation>
    </message>
    <message>
        <source>Nessuna bolla nel periodo</source>
        <translation>Nenhuma guia no período</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Voltar à lista</translation>
    </message>
    <message>
        <source>Scarica il PDF</source>
        <translation>Descarregar o PDF</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Grammi</source>
        <translation>Gramas</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Lettura non riuscita</source>
        <translation>Leitura falhada</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Bolle del periodo</source>
        <translation>Guias do período</translation>
    </message>
</context>
</TS>
