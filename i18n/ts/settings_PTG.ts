<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>BackupFileDialogs</name>
    <message>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Selecione um ficheiro na pasta onde guardar os dados</translation>
    </message>
    <message>
        <source>apriil file di configurazione</source>
        <translation>Abrir o ficheiro de configuração</translation>
    </message>
    <message>
        <source>Configurazione (*.ini)</source>
        <translation>Configuração (*.ini)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>FileSettingsStore</name>
    <message>
        <source> (file non sovrascritto)</source>
        <translation> (ficheiro não substituído)</translation>
    </message>
    <message>
        <source>Impostazioni non salvate: %1</source>
        <translation>Definições não guardadas: %1</translation>
    </message>
</context>
<context>
    <name>Kq5Record</name>
    <message>
        <source>Impossibile aprire &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Não é possível escrever %1</translation>
    </message>
</context>
<context>
    <name>PrinterFont</name>
    <message>
        <source>Impostazione &quot;prn_font_size&quot;: &quot;%1&quot; non è un numero intero valido</source>
        <translation>Definição &quot;prn_font_size&quot;: &quot;%1&quot; não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>SaveSettings</name>
    <message>
        <source>Impostazioni non salvate: la lettura era incompleta e le impostazioni memorizzate verrebbero perse. Correggere prima:
%1</source>
        <translation>Definições não guardadas: a leitura foi incompleta e as definições memorizadas perder-se-iam. Corrija primeiro:
%1</translation>
    </message>
    <message>
        <source>Password di servizio accettata, ma resta in chiaro nelle impostazioni: non si è potuta sostituire con la sua impronta.
%1</source>
        <translation>Palavra-passe de serviço aceite, mas continua em claro nas definições: não foi possível substituí-la pela sua impressão.
%1</translation>
    </message>
</context>
<context>
    <name>SerialPortChoice</name>
    <message>
        <source>non abilitata</source>
        <translation>desativada</translation>
    </message>
</context>
<context>
    <name>ServicePassword</name>
    <message>
        <source>La password di servizio memorizzata è danneggiata: nessuna password apre l&apos;installazione. Scriverla di nuovo in chiaro come &quot;%1&quot; nelle impostazioni.</source>
        <translation>A palavra-passe de serviço guardada está danificada: nenhuma palavra-passe abre a instalação. Escreva-a de novo em claro como &quot;%1&quot; nas definições.</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Dischetto sul floppy non presente o non leggibile!</source>
        <translation>Suporte não presente ou ilegível!</translation>
    </message>
    <message>
        <source>La cartella &quot;%1&quot; non esiste: %2</source>
        <translation>A pasta &quot;%1&quot; não existe: %2</translation>
    </message>
    <message>
        <source>nessun file scritto.</source>
        <translation>nenhum ficheiro escrito.</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito, nessun file scritto: l&apos;impostazione &quot;%1&quot; contiene un a capo (o &quot;)=&quot; nel nome) e non si potrebbe ripristinare.</source>
        <translation>Cópia não efetuada, nenhum ficheiro escrito: a definição &quot;%1&quot; contém uma quebra de linha (ou &quot;)=&quot; no nome) e não poderia ser restaurada.</translation>
    </message>
    <message>
        <source>Salvataggio effettuato!</source>
        <translation>Cópia efetuada!</translation>
    </message>
    <message>
        <source>nessuna impostazione ripristinata.</source>
        <translation>nenhuma definição restaurada.</translation>
    </message>
    <message>
        <source>Ripristino effettuato!</source>
        <translation>Restauro efetuado!</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito: %1</source>
        <translation>Cópia não efetuada: %1</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot;, riga %2: %3
%4</source>
        <translation>Restauro não efetuado, nenhuma definição alterada.
&quot;%1&quot;, linha %2: %3
%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero valido</source>
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>contiene un a capo e non si potrebbe salvare di nuovo</source>
        <translation>contém uma quebra de linha e não se poderia guardar de novo</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot; è più grande di %2 byte: non è un salvataggio delle impostazioni.</source>
        <translation>Restauro não efetuado, nenhuma definição alterada.
&quot;%1&quot; é maior do que %2 bytes: não é uma cópia das definições.</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <source>Qualità1</source>
        <translation>Qualidade1</translation>
    </message>
    <message>
        <source>Qualità2</source>
        <translation>Qualidade2</translation>
    </message>
    <message>
        <source>Qualità3</source>
        <translation>Qualidade3</translation>
    </message>
    <message>
        <source>Qualità4</source>
        <translation>Qualidade4</translation>
    </message>
    <message>
        <source>Qualità5</source>
        <translation>Qualidade5</translation>
    </message>
    <message>
        <source>variabile</source>
        <translation>variável</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>60% /3 Passi</source>
        <translation>60% /3 passos</translation>
    </message>
    <message>
        <source>100% /3 Passi</source>
        <translation>100% /3 passos</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Linea %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Us. %1</source>
        <translation>Saída %1</translation>
    </message>
    <message>
        <source>Macchina</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Seriale Centralina</source>
        <translation>Porta série do controlador</translation>
    </message>
    <message>
        <source>Seriale S. Barcode</source>
        <translation>Porta série leitor de código de barras</translation>
    </message>
    <message>
        <source>Seriale S. Scarti</source>
        <translation>Porta série estação de refugo</translation>
    </message>
    <message>
        <source>Numero linee</source>
        <translation>Número de linhas</translation>
    </message>
    <message>
        <source>Numero Uscite</source>
        <translation>Número de saídas</translation>
    </message>
    <message>
        <source>Numero Tazze/L.</source>
        <translation>Copos por linha</translation>
    </message>
    <message>
        <source>Tipo attiv. Magn.</source>
        <translation>Ativação dos ímanes</translation>
    </message>
    <message>
        <source>Fase Zero Encoder</source>
        <translation>Fase zero encoder</translation>
    </message>
    <message>
        <source>verso rotazione encoder</source>
        <translation>Sentido de rotação encoder</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Lettura I/F</source>
        <translation>Leitura início/fim</translation>
    </message>
    <message>
        <source>K-peso</source>
        <translation>K-peso</translation>
    </message>
    <message>
        <source>Qualita linee</source>
        <translation>Qualidade linhas</translation>
    </message>
    <message>
        <source>Tara e fine campione</source>
        <translation>Tara e fim de amostra</translation>
    </message>
    <message>
        <source>Tipo Tara</source>
        <translation>Tipo de tara</translation>
    </message>
    <message>
        <source>Rit. Tara</source>
        <translation>Atraso tara</translation>
    </message>
    <message>
        <source>Dist. FC</source>
        <translation>Dist. fim amostra</translation>
    </message>
    <message>
        <source>Durata FC</source>
        <translation>Duração fim amostra</translation>
    </message>
    <message>
        <source>ritardo FC</source>
        <translation>Atraso fim amostra</translation>
    </message>
    <message>
        <source>Distanza Uscite</source>
        <translation>Distância saídas</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un valore intero valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; fuori dai limiti (da %3 a %4)</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; fora dos limites (de %3 a %4)</translation>
    </message>
    <message>
        <source>Durata Att.</source>
        <translation>Duração ativação</translation>
    </message>
    <message>
        <source>Distanza Uscite Us. %1</source>
        <translation>Distância saída %1</translation>
    </message>
    <message>
        <source>Apertura Magneti</source>
        <translation>Abertura dos ímanes</translation>
    </message>
    <message>
        <source>Lettura I Linea %1</source>
        <translation>Leitura início linha %1</translation>
    </message>
    <message>
        <source>Lettura F Linea %1</source>
        <translation>Leitura fim linha %1</translation>
    </message>
    <message>
        <source>K-peso Linea %1</source>
        <translation>K-peso linha %1</translation>
    </message>
    <message>
        <source>Impostazioni non salvate, valori non ammessi:</source>
        <translation>Definições não guardadas, valores não admitidos:</translation>
    </message>
    <message>
        <source>Accesso web</source>
        <translation>Acesso web</translation>
    </message>
    <message>
        <source>Genera chiave</source>
        <translation>Gerar chave</translation>
    </message>
    <message>
        <source>Porta web</source>
        <translation>Porta web</translation>
    </message>
    <message>
        <source>Indirizzo web</source>
        <translation>Endereço web</translation>
    </message>
    <message>
        <source>Nuova chiave di accesso web:

%1

La chiave è mostrata solo ora: copiarla e conservarla. Vale dopo &quot;Salva&quot;.</source>
        <translation>Nova chave de acesso web:

%1

A chave só é mostrada agora: copie-a e guarde-a. Vale depois de &quot;Guardar&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un indirizzo IP valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; não é um endereço IP válido</translation>
    </message>
    <message>
        <source>Certificato HTTPS (file PEM)</source>
        <translation>Certificado HTTPS (ficheiro PEM)</translation>
    </message>
    <message>
        <source>Chiave HTTPS (file PEM)</source>
        <translation>Chave HTTPS (ficheiro PEM)</translation>
    </message>
    <message>
        <source>HTTPS vuole sia il certificato sia la chiave, o nessuno dei due</source>
        <translation>O HTTPS requer tanto o certificado como a chave, ou nenhum dos dois</translation>
    </message>
</context>
<context>
    <name>TareMode</name>
    <message>
        <source>TARA/LINEA</source>
        <translation>TARA/LINHA</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>TARA/COPO</translation>
    </message>
    <message>
        <source>TARA INC.(%1gr)</source>
        <translation>TARA INC.(%1g)</translation>
    </message>
</context>
<context>
    <name>Tpasswd</name>
    <message>
        <source>Password Accesso Servizio</source>
        <translation>Palavra-passe de acesso à assistência</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Entra</source>
        <translation>Entrar</translation>
    </message>
</context>
</TS>
