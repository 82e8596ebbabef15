<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DataCommunication</name>
    <message>
        <source>连接Usb</source>
        <translation>Connect Usb</translation>
    </message>
    <message>
        <source>擦除中...</source>
        <translation>Erase...</translation>
    </message>
</context>
<context>
    <name>EQFilter</name>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>NumSpin</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Pos数据错误：</source>
        <translation>Pos data error:</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q </translation>
    </message>
    <message>
        <source>EQ频率</source>
        <translation>EQ Freq </translation>
    </message>
    <message>
        <source>EQ增益</source>
        <translation>EQ gain </translation>
    </message>
    <message>
        <source>通道音量</source>
        <translation>Channel volume </translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay </translation>
    </message>
    <message>
        <source>高低通频率</source>
        <translation>HL-Freq </translation>
    </message>
    <message>
        <source>主音量</source>
        <translation>Master volume </translation>
    </message>
    <message>
        <source>主音量衰减</source>
        <translation>Master volume attenuation</translation>
    </message>
    <message>
        <source>混音</source>
        <translation>Mixer </translation>
    </message>
    <message>
        <source>低音相位</source>
        <translation>Bass phase</translation>
    </message>
    <message>
        <source>噪声门</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>信号阀值</source>
        <translation>Signal threshold</translation>
    </message>
    <message>
        <source>释放时间</source>
        <translation>Release time</translation>
    </message>
</context>
<context>
    <name>QCustomProgressbar</name>
    <message>
        <source>数据处理中</source>
        <translation>Data processing</translation>
    </message>
</context>
<context>
    <name>QMsgBox</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Firmware update failed</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Firmware update completed</translation>
    </message>
    <message>
        <source>USB连接已断开</source>
        <translation>USB disconnected! </translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
