<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Alterar programa n.º </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Apagar programa </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>É o programa em uso; não é possível apagá-lo!</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>O programa %1 não está no arquivo de programas.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>O código do programa deve ser um número de 01 a %1.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>O programa %1 já existe: deseja substituí-lo por este?</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>O controlador está desligado, ligue-o, por favor!</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Carregar programa </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>O programa %1 não está no arquivo de programas: não é carregado.</translation>
    </message>
</context>
<context>
    <name>ProgramCommands</name>
    <message>
        <source>Nessun programma importato da %1.</source>
        <translation>Nenhum programa importado de %1.</translation>
    </message>
    <message>
        <source>Programmi importati da %1.</source>
        <translation>Programas importados de %1.</translation>
    </message>
    <message>
        <source>non è nell&apos;archivio programmi</source>
        <translation>não está no arquivo de programas</translation>
    </message>
    <message>
        <source>Il programma %1 non viene scelto: %2</source>
        <translation>O programa %1 não é escolhido: %2</translation>
    </message>
    <message>
        <source>Programma in uso alla prossima partenza: %1</source>
        <translation>Programa em uso no próximo arranque: %1</translation>
    </message>
    <message>
        <source>non è un codice di due cifre da 01 a %1</source>
        <translation>não é um código de dois algarismos de 01 a %1</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>O programa %1 não é enviado: o número de um programa vai de 1 a %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>O programa %1 não é enviado: o limiar %2 da Qualidade %3 vale &quot;%4&quot;, não um número de 0 a %5.</translation>
    </message>
</context>
<context>
    <name>ProgramExportDialog</name>
    <message>
        <source>Esporta programmi</source>
        <translation>Exportar programas</translation>
    </message>
    <message>
        <source>Programmi da scrivere nel file:</source>
        <translation>Programas a escrever no ficheiro:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>Il file supera %1 byte: non è un file di programmi.</source>
        <translation>O ficheiro excede %1 bytes: não é um ficheiro de programas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero di grammi</source>
        <translation>&quot;%1&quot; não é um número inteiro de gramas</translation>
    </message>
    <message>
        <source>%1 g supera il massimo di %2 g</source>
        <translation>%1 g excede o máximo de %2 g</translation>
    </message>
    <message>
        <source>%1 g non è un multiplo del passo di %2 g</source>
        <translation>%1 g não é múltiplo do passo de %2 g</translation>
    </message>
    <message>
        <source>attesa una riga &quot;program&quot; o &quot;end&quot;</source>
        <translation>esperava-se uma linha &quot;program&quot; ou &quot;end&quot;</translation>
    </message>
    <message>
        <source>una &quot;\&quot; è seguita da un carattere diverso da &quot;;&quot; e &quot;\&quot;</source>
        <translation>uma &quot;\&quot; é seguida de um carácter diferente de &quot;;&quot; e &quot;\&quot;</translation>
    </message>
    <message>
        <source>il file finisce prima della riga &quot;end&quot;: è troncato</source>
        <translation>o ficheiro termina antes da linha &quot;end&quot;: está truncado</translation>
    </message>
    <message>
        <source>Riga %1 del file: &quot;%2&quot;
%3</source>
        <translation>Linha %1 do ficheiro: &quot;%2&quot;
%3</translation>
    </message>
    <message>
        <source>la riga ha %1 campi invece di %2</source>
        <translation>a linha tem %1 campos em vez de %2</translation>
    </message>
    <message>
        <source>il codice %1 compare già alla riga %2</source>
        <translation>o código %1 já aparece na linha %2</translation>
    </message>
    <message>
        <source>la descrizione è obbligatoria</source>
        <translation>a descrição é obrigatória</translation>
    </message>
    <message>
        <source>la descrizione supera i %1 caratteri</source>
        <translation>a descrição excede os %1 caracteres</translation>
    </message>
    <message>
        <source>attesa la riga &quot;%1&quot;</source>
        <translation>esperava-se a linha &quot;%1&quot;</translation>
    </message>
    <message>
        <source>il nome del calibro %1 è obbligatorio</source>
        <translation>o nome do calibre %1 é obrigatório</translation>
    </message>
    <message>
        <source>il nome del calibro %1 supera i %2 caratteri</source>
        <translation>o nome do calibre %1 excede os %2 caracteres</translation>
    </message>
    <message>
        <source>la soglia %1 è obbligatoria</source>
        <translation>o limiar %1 é obrigatório</translation>
    </message>
    <message>
        <source>soglia %1: %2</source>
        <translation>limiar %1: %2</translation>
    </message>
    <message>
        <source>la soglia %1 (%2) è più bassa della soglia %3 (%4)</source>
        <translation>o limiar %1 (%2) é mais baixo do que o limiar %3 (%4)</translation>
    </message>
    <message>
        <source>la riga &quot;end&quot; dichiara %1 programmi, il file ne contiene %2</source>
        <translation>a linha &quot;end&quot; declara %1 programas, o ficheiro contém %2</translation>
    </message>
    <message>
        <source>dopo la riga &quot;end&quot; non può esserci altro</source>
        <translation>depois da linha &quot;end&quot; não pode haver mais nada</translation>
    </message>
    <message>
        <source>Il file non è di testo (riga %1): non è un file di programmi.</source>
        <translation>O ficheiro não é de texto (linha %1): não é um ficheiro de programas.</translation>
    </message>
    <message>
        <source>non è un file di programmi (la prima riga deve essere &quot;%1 %2&quot;)</source>
        <translation>não é um ficheiro de programas (a primeira linha deve ser &quot;%1 %2&quot;)</translation>
    </message>
    <message>
        <source>versione %1 del file, questo Orv legge fino alla %2</source>
        <translation>versão %1 do ficheiro, este Orv lê até à %2</translation>
    </message>
    <message>
        <source>Il file %1 non si apre: %2</source>
        <translation>O ficheiro %1 não abre: %2</translation>
    </message>
    <message>
        <source>Il file %1 non si legge: %2</source>
        <translation>O ficheiro %1 não se lê: %2</translation>
    </message>
    <message>
        <source>il codice &quot;%1&quot; non è di due cifre da 01 a %2</source>
        <translation>o código &quot;%1&quot; não tem dois algarismos de 01 a %2</translation>
    </message>
    <message>
        <source>il file non contiene alcun programma</source>
        <translation>o ficheiro não contém nenhum programa</translation>
    </message>
    <message>
        <source>Il programma %1 verrebbe rifiutato alla lettura del file:
%2</source>
        <translation>O programa %1 seria recusado ao ler o ficheiro:
%2</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene sostituito.</source>
        <translation>%1 não é um ficheiro normal: não é substituído.</translation>
    </message>
    <message>
        <source>il numero di programmi &quot;%1&quot; della riga &quot;end&quot; non è un numero</source>
        <translation>o número de programas &quot;%1&quot; da linha &quot;end&quot; não é um número</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene letto.</source>
        <translation>%1 não é um ficheiro normal: não é lido.</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Aggiunti:</source>
        <translation>Adicionados:</translation>
    </message>
    <message>
        <source>Sostituiti:</source>
        <translation>Substituídos:</translation>
    </message>
    <message>
        <source> (ora: %1)</source>
        <translation> (agora: %1)</translation>
    </message>
</context>
<context>
    <name>ProgramTransfer</name>
    <message>
        <source>Programmi Orv (*.%1)</source>
        <translation>Programas Orv (*.%1)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Nessun programma da esportare.</source>
        <translation>Nenhum programa a exportar.</translation>
    </message>
    <message>
        <source>Il programma %1 non si legge dall&apos;archivio: nessun file scritto.
%2</source>
        <translation>O programa %1 não se lê do arquivo: nenhum ficheiro escrito.
%2</translation>
    </message>
    <message>
        <source>Esporta programmi</source>
        <translation>Exportar programas</translation>
    </message>
    <message>
        <source>Programmi non esportati: il file di prima resta com&apos;era.
%1</source>
        <translation>Programas não exportados: o ficheiro anterior fica como estava.
%1</translation>
    </message>
    <message>
        <source>Importa programmi</source>
        <translation>Importar programas</translation>
    </message>
    <message>
        <source>Nessun programma importato.
%1</source>
        <translation>Nenhum programa importado.
%1</translation>
    </message>
    <message>
        <source>Importare questi programmi?

%1</source>
        <translation>Importar estes programas?

%1</translation>
    </message>
    <message>
        <source>Importare questi programmi? I programmi sostituiti vanno persi.

%1</source>
        <translation>Importar estes programas? Os programas substituídos perdem-se.

%1</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <source>Lista Programmi</source>
        <translation>Lista de programas</translation>
    </message>
    <message>
        <source>Selezionare il programma</source>
        <translation>Selecione o programa</translation>
    </message>
    <message>
        <source>Numero  Programmi</source>
        <translation>Número de programas</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <source>massimo</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>Il peso massimo è minore del peso minimo</source>
        <translation>O peso máximo é inferior ao peso mínimo</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>Novo programa</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Pesi Qualita %1</source>
        <translation>Pesos qualidade %1</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Pesi Qualita %1, calibro %2, peso %3</source>
        <translation>Pesos qualidade %1, calibre %2, peso %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1: &quot;%2&quot; não é um número inteiro.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1: &quot;%2&quot; não está entre 0 e %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1: &quot;%2&quot; não é um múltiplo de %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>Pasta de exportação AS400</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Parâmetros do programa</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>Opções gerais</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Imprimir guia de remessa</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>Enviar ao servidor de impressão</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>Imprimir em gramas</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Fim de lote automático</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Atualização automática dos totais</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Cópias da guia de remessa</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>Pasta PDF das guias de remessa</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>Pasta exportação AS400</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Aviso de limite de percentagem atingido</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Limite % Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
</context>
</TS>
