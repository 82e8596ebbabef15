<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CH_Map_Button</name>
    <message>
        <source>空</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Rear</translation>
    </message>
    <message>
        <source>中置</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>超低</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Tweeter</translation>
    </message>
    <message>
        <source>中频</source>
        <translation>Midrange</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Woofer</translation>
    </message>
    <message>
        <source>中高频</source>
        <translation>Midrange Tweeter</translation>
    </message>
    <message>
        <source>中低频</source>
        <translation>Midrange Woofer</translation>
    </message>
    <message>
        <source>全频</source>
        <translation>Full</translation>
    </message>
</context>
<context>
    <name>CH_OutRoute</name>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
</context>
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
    <name>HLP_Dlg</name>
    <message>
        <source>宁克-锐</source>
        <translation>Link-Ril</translation>
    </message>
    <message>
        <source>巴特沃斯</source>
        <translation>Butter-W</translation>
    </message>
    <message>
        <source>贝塞尔</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <source>空</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>高通频率</source>
        <translation>Hi-P Freq</translation>
    </message>
    <message>
        <source>高通类型</source>
        <translation>Hi-P Type</translation>
    </message>
    <message>
        <source>高通斜率</source>
        <translation>Hi-P Slope</translation>
    </message>
    <message>
        <source>低通频率</source>
        <translation>Lo-P Freq</translation>
    </message>
    <message>
        <source>低通类型</source>
        <translation>Lo-P Type</translation>
    </message>
    <message>
        <source>低通斜率</source>
        <translation>Lo-P Slope</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>斜率：</source>
        <translation>Slope:</translation>
    </message>
</context>
<context>
    <name>LoadDisplayDlg</name>
    <message>
        <source>数据加载中</source>
        <translation>Data processing</translation>
    </message>
</context>
<context>
    <name>MainGain_Dlg</name>
    <message>
        <source>毫秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>厘米</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>主音量</source>
        <translation>Master Vol</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Uint</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>MixInputDlg</name>
    <message>
        <source>混音混频</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>高电平输入</source>
        <translation>Hi.Level input</translation>
    </message>
    <message>
        <source>低电平输入</source>
        <translation>AUX input</translation>
    </message>
    <message>
        <source>数字输入左</source>
        <translation>SPDIF input-L</translation>
    </message>
    <message>
        <source>数字输入右</source>
        <translation>SPDIF input-R</translation>
    </message>
    <message>
        <source>蓝牙输入左</source>
        <translation>BLE input-L</translation>
    </message>
    <message>
        <source>蓝牙输入右</source>
        <translation>BLE input-R</translation>
    </message>
</context>
<context>
    <name>MixRouteWidget</name>
    <message>
        <source>高电平输入</source>
        <translation>Hi.Level input</translation>
    </message>
    <message>
        <source>低电平输入</source>
        <translation>AUX input</translation>
    </message>
    <message>
        <source>数字输入左</source>
        <translation>SPDIF input-L</translation>
    </message>
    <message>
        <source>数字输入右</source>
        <translation>SPDIF input-R</translation>
    </message>
    <message>
        <source>蓝牙输入左</source>
        <translation>BLE input-L</translation>
    </message>
    <message>
        <source>蓝牙输入右</source>
        <translation>BLE input-R</translation>
    </message>
</context>
<context>
    <name>Msg_LinkCH_Dlg</name>
    <message>
        <source>联调</source>
        <translation>L/R Link</translation>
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
        <source>从右复制到左</source>
        <translation>Copy from right to left</translation>
    </message>
    <message>
        <source>从左复制到右</source>
        <translation>Copy from left to right</translation>
    </message>
    <message>
        <source>联调前需要同步左右通道的数据，前选择同步方式：</source>
        <translation>Need to synchronize the data transfer,please select sync mode:</translation>
    </message>
</context>
<context>
    <name>NumSpin</name>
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
    <message>
        <source>Pos数据错误：</source>
        <translation>Pos data error:</translation>
    </message>
</context>
<context>
    <name>Ormix</name>
    <message>
        <source>确认重置所有均衡？</source>
        <translation>Resetting the EQ will erase all settings. 
Do you want to continue?</translation>
    </message>
    <message>
        <source>是否直通所有均衡?</source>
        <translation>Bypass EQ?</translation>
    </message>
    <message>
        <source>是否恢复所有均衡?</source>
        <translation>Restore EQ?</translation>
    </message>
    <message>
        <source>确认PEQ转GEQ模式？</source>
        <translation>Switch from P.EQ to G.EQ?
( All settings will be lost )</translation>
    </message>
    <message>
        <source>确认GEQ转PEQ模式？</source>
        <translation>Switch from G.EQ to P.EQ?
( All settings will be lost )</translation>
    </message>
    <message>
        <source>输出配置清空或恢复默认</source>
        <translation>The output map emptied or restore default</translation>
    </message>
    <message>
        <source>没有左右通道可以联调!</source>
        <translation>No link L&amp;R output!</translation>
    </message>
    <message>
        <source>空</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>前左高频</source>
        <translation>FL-Tweeter</translation>
    </message>
    <message>
        <source>前左中频</source>
        <translation>FL-Midrange</translation>
    </message>
    <message>
        <source>前左低频</source>
        <translation>FL-Woofer</translation>
    </message>
    <message>
        <source>前左中高</source>
        <translation>FL-M &amp;&amp; T</translation>
    </message>
    <message>
        <source>前左中低</source>
        <translation>FL-M &amp;&amp; WF</translation>
    </message>
    <message>
        <source>前左全频</source>
        <translation>FL-Full</translation>
    </message>
    <message>
        <source>前右高频</source>
        <translation>FR-Tweeter</translation>
    </message>
    <message>
        <source>前右中频</source>
        <translation>FR-Midrange</translation>
    </message>
    <message>
        <source>前右低频</source>
        <translation>FR-Woofer</translation>
    </message>
    <message>
        <source>前右中高</source>
        <translation>FR-M &amp;&amp; T</translation>
    </message>
    <message>
        <source>前右中低</source>
        <translation>FR-M &amp;&amp; WF</translation>
    </message>
    <message>
        <source>前右全频</source>
        <translation>FR-Full</translation>
    </message>
    <message>
        <source>后左高频</source>
        <translation>RL-Tweeter</translation>
    </message>
    <message>
        <source>后左低频</source>
        <translation>RL-Woofer</translation>
    </message>
    <message>
        <source>后左全频</source>
        <translation>RL-Full</translation>
    </message>
    <message>
        <source>后右高频</source>
        <translation>RR-Tweeter</translation>
    </message>
    <message>
        <source>后右低频</source>
        <translation>RR-Woofer</translation>
    </message>
    <message>
        <source>后右全频</source>
        <translation>RR-Full</translation>
    </message>
    <message>
        <source>中置高频</source>
        <translation>C-Tweeter</translation>
    </message>
    <message>
        <source>中置低频</source>
        <translation>C-Woofer</translation>
    </message>
    <message>
        <source>中置全频</source>
        <translation>C-Full</translation>
    </message>
    <message>
        <source>左超低</source>
        <translation>L-Subwoofer</translation>
    </message>
    <message>
        <source>右超低</source>
        <translation>R-Subwoofer</translation>
    </message>
    <message>
        <source>超低</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>低音</source>
        <translation>bass</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>classical</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>jazz</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>popular</translation>
    </message>
    <message>
        <source>摇滚</source>
        <translation>rock</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>当前音效：</source>
        <translation>Now sound effects: </translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>No devices found!</translation>
    </message>
    <message>
        <source>USB连接已断开！</source>
        <translation>USB disconnected! </translation>
    </message>
    <message>
        <source>USB连接已断开，整机场景文件未写入！</source>
        <translation>USB disconnected! The Save All Presets file was not written.</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Firmware update failed</translation>
    </message>
    <message>
        <source>固件更新完成！</source>
        <translation>Firmware update completed!</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>参量</source>
        <translation>P.EQ</translation>
    </message>
    <message>
        <source>图示</source>
        <translation>G.EQ</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connect</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>输出联调</source>
        <translation>R/L Link</translation>
    </message>
    <message>
        <source>重置输出</source>
        <translation>RE-OUT</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>高电平</source>
        <translation>Hi.Level</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>混音混频</source>
        <translation>Mixer</translation>
    </message>
</context>
<context>
    <name>PresetFileBtn</name>
    <message>
        <source>另存为 电脑上场景文件</source>
        <translation>Save As Machine Preset</translation>
    </message>
    <message>
        <source>保存 整机场景</source>
        <translation>Save All Presets</translation>
    </message>
    <message>
        <source>加载 电脑上场景文件</source>
        <translation>Load Machine Preset</translation>
    </message>
    <message>
        <source>加载 整机场景</source>
        <translation>Load All Presets</translation>
    </message>
    <message>
        <source>打开电脑上的场景文件</source>
        <translation>Load Machine Preset</translation>
    </message>
    <message>
        <source>场景文件错误！</source>
        <translation>Preset error!</translation>
    </message>
    <message>
        <source>打开电脑上整机场景</source>
        <translation>Load Machine Preset</translation>
    </message>
    <message>
        <source>加载整机场景错误！</source>
        <translation>Load All Presets Error!</translation>
    </message>
    <message>
        <source>另存为电脑上的场景文件</source>
        <translation>Save As Machine Preset</translation>
    </message>
    <message>
        <source>另存为电脑上场景保存错误！</source>
        <translation>Save As Machine Preset error!</translation>
    </message>
    <message>
        <source>保存场景成功！</source>
        <translation>Save As Machine Preset Success!</translation>
    </message>
    <message>
        <source>保存整机场景</source>
        <translation>Save All Presets</translation>
    </message>
    <message>
        <source>保存整机场景错误！</source>
        <translation>Save All Presets Error!</translation>
    </message>
    <message>
        <source>保存整机场景成功！</source>
        <translation>Save All Presets Success!</translation>
    </message>
    <message>
        <source>未连接设备！</source>
        <translation>Unconnected device!</translation>
    </message>
    <message>
        <source>导入EQ滤波器…</source>
        <translation>Import EQ filters…</translation>
    </message>
    <message>
        <source>导出EQ滤波器…</source>
        <translation>Export EQ filters…</translation>
    </message>
    <message>
        <source>导入EQ滤波器</source>
        <translation>Import EQ filters</translation>
    </message>
    <message>
        <source>EQ滤波器文本 (*.txt)</source>
        <translation>EQ filter text (*.txt)</translation>
    </message>
    <message>
        <source>无法读取文件！</source>
        <translation>The file cannot be read!</translation>
    </message>
    <message>
        <source>导出EQ滤波器</source>
        <translation>Export EQ filters</translation>
    </message>
    <message>
        <source>导出EQ滤波器错误！</source>
        <translation>EQ filter export error!</translation>
    </message>
</context>
<context>
    <name>PresetForm</name>
    <message>
        <source>未连接设备！</source>
        <translation>Unconnected device!</translation>
    </message>
    <message>
        <source>是否保存音效到第</source>
        <translation>Whether to save sound effects to the No.</translation>
    </message>
    <message>
        <source>组</source>
        <translation> </translation>
    </message>
    <message>
        <source>是否删除第</source>
        <translation>Do you delete the </translation>
    </message>
    <message>
        <source>组预置场景？</source>
        <translation>preset scene?</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>No devices found!</translation>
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
<context>
    <name>UpgradeProcessDlg</name>
    <message>
        <source>固件升级中，请勿关闭</source>
        <translation>Do not close during firmware upgrade</translation>
    </message>
    <message>
        <source>固件升级中，请勿关闭！</source>
        <translation>Do not close during firmware upgrade!</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>固件升级中，当前进度：%1</source>
        <translation>Firmware is being updated : %1</translation>
    </message>
    <message>
        <source>固件更新中，禁止关闭进度窗口···</source>
        <translation>In the firmware update, it is forbidden to close the progress window···</translation>
    </message>
</context>
<context>
    <name>AdvDlg</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>主音源衰减比例：</source>
        <translation>Main source attenuation:</translation>
    </message>
    <message>
        <source>混音释放时间：</source>
        <translation>Release time:</translation>
    </message>
    <message>
        <source>混音启动阀值：</source>
        <translation>Boot theshold:</translation>
    </message>
    <message>
        <source>噪声门开关：</source>
        <translation>Noise gate switch:</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Model select</translation>
    </message>
    <message>
        <source>功放+处理器</source>
        <translation>AMP+Processor</translation>
    </message>
    <message>
        <source>处理器</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>DefaultSourceDlg</name>
    <message>
        <source>开机默认音源</source>
        <translation>Boot default source</translation>
    </message>
    <message>
        <source>高电平</source>
        <translation>Hi.Level</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>SPDIF</translation>
    </message>
    <message>
        <source>请选择开机默认音源：</source>
        <translation>Please select the default source for powering up:</translation>
    </message>
</context>
<context>
    <name>NoiseDialog</name>
    <message>
        <source>噪声门</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>噪声门开关</source>
        <translation>Noise gate switch</translation>
    </message>
    <message>
        <source>提示：此开关功能仅在设备固件1.02版本以上生效。</source>
        <translation>Tip: This switch function only takes effect on device firmware version 1.02 or later.</translation>
    </message>
</context>
<context>
    <name>DragDelayForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>听音区</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>后部</source>
        <translation>Rear</translation>
    </message>
    <message>
        <source>驾驶位</source>
        <translation>Driving</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>DelayDlg</name>
    <message>
        <source>延时设置</source>
        <translation>TCR setting</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>厘米</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>inch</translation>
    </message>
</context>
<context>
    <name>DelayArrowWidget</name>
    <message>
        <source>毫秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>厘米</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>inch</translation>
    </message>
</context>
<context>
    <name>DelayForm</name>
    <message>
        <source>延时：</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>厘米</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>inch</translation>
    </message>
</context>
<context>
    <name>MCUPresetDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>预置</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>调用</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Store</translation>
    </message>
</context>
<context>
    <name>MCUPreset_Load_Save_Dlg</name>
    <message>
        <source>预置</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>注：鼠标右键可删除内置音效。</source>
        <translation>Note: The right mouse button can delete the preset.</translation>
    </message>
    <message>
        <source>另存为机器预置场景</source>
        <translation>Save As Machine Preset</translation>
    </message>
    <message>
        <source>加载机器预置场景</source>
        <translation>Load Machine Preset</translation>
    </message>
    <message>
        <source>未连接设备！</source>
        <translation>Unconnected device!</translation>
    </message>
    <message>
        <source>是否删除第</source>
        <translation>Do you delete the </translation>
    </message>
    <message>
        <source>组预置场景？</source>
        <translation>preset scene?</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>No devices found!</translation>
    </message>
</context>
<context>
    <name>NewMCUPresetDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>低音</source>
        <translation>bass</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>classical</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>jazz</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>popular</translation>
    </message>
    <message>
        <source>摇滚</source>
        <translation>rock</translation>
    </message>
    <message>
        <source>预置</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>注：鼠标右键可删除内置音效。</source>
        <translation>Note: The right mouse button can delete the preset.</translation>
    </message>
    <message>
        <source>删除场景恢复出厂数据失败！</source>
        <translation>Failed to restore the factory data after deleting the scene!</translation>
    </message>
</context>
<context>
    <name>SaveDlg</name>
    <message>
        <source>请输入场景名</source>
        <translation>Please enter the preset name</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>序号:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>字符长度错误！</source>
        <translation>Character Length Error!</translation>
    </message>
</context>
<context>
    <name>OptionsMenuBtn</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>是否恢复出厂设置？</source>
        <translation>Are factory settings restored?</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>No devices found!</translation>
    </message>
    <message>
        <source>延时…</source>
        <translation>Delay…</translation>
    </message>
    <message>
        <source>听音位置…</source>
        <translation>Listening position…</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Settings…</translation>
    </message>
</context>
<context>
    <name>UpgradeFlow</name>
    <message>
        <source>固件正在更新，请等待更新结束！</source>
        <translation>The firmware is being updated, please wait until it is done!</translation>
    </message>
    <message>
        <source>固件更新完成！</source>
        <translation>Firmware update completed!</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Firmware update failed</translation>
    </message>
</context>
<context>
    <name>UpgradePick</name>
    <message>
        <source>所选处理器已离开USB总线</source>
        <translation>The chosen processor has left the USB bus</translation>
    </message>
    <message>
        <source>所选路径上已是另一台处理器</source>
        <translation>Another processor is now at the chosen path</translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Software version:</translation>
    </message>
    <message>
        <source>设备版本：</source>
        <translation>Device version:</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>请选择固件文件</source>
        <translation>Please select the firmware file</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>没有连接可以打开！</source>
        <translation>No connection can be opened!</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>file does not exist!</translation>
    </message>
    <message>
        <source>更新固件错误!</source>
        <translation>Update firmware error!</translation>
    </message>
</context>
<context>
    <name>EncryPwd_Dlg</name>
    <message>
        <source>输入密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>输入密码恢复出厂设置</source>
        <translation>Enter password to restore factory settings</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Password can not be blank!</translation>
    </message>
    <message>
        <source>请输入6位字符~</source>
        <translation>Please enter 6 characters~</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>wrong password!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>No devices found!</translation>
    </message>
</context>
<context>
    <name>InputSourceDlg</name>
    <message>
        <source>高电平</source>
        <translation>Hi.Level</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>SPDIF</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>主音源</source>
        <translation>Master source</translation>
    </message>
    <message>
        <source>混音音源</source>
        <translation>Mix source</translation>
    </message>
    <message>
        <source>软件已锁定！</source>
        <translation>Software is locked!</translation>
    </message>
</context>
<context>
    <name>FilterMessages</name>
    <message>
        <source>第%1行：</source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>文件超过1 MB，不是EQ滤波器文件。</source>
        <translation>The file is over 1 MB: it is no EQ filter file.</translation>
    </message>
    <message>
        <source>文件不是文本，不是EQ滤波器文件。</source>
        <translation>The file is not text: it is no EQ filter file.</translation>
    </message>
    <message>
        <source>文件中没有已开启的峰值滤波器（PK）。</source>
        <translation>The file holds no peaking filter (PK) that is on.</translation>
    </message>
    <message>
        <source>无法读取此滤波器行。</source>
        <translation>this filter line cannot be read.</translation>
    </message>
    <message>
        <source>只能导入峰值滤波器（PK），不能导入%1。</source>
        <translation>only peaking filters (PK) can be imported, not %1.</translation>
    </message>
    <message>
        <source>频率%1 Hz超出20～20000 Hz。</source>
        <translation>the frequency %1 Hz is outside 20..20000 Hz.</translation>
    </message>
    <message>
        <source>增益%1 dB超出±12 dB。</source>
        <translation>the gain %1 dB is beyond ±12 dB.</translation>
    </message>
    <message>
        <source>带宽%1超出Q %2～%3（%4～%5倍频程）。</source>
        <translation>the width %1 is outside Q %2..%3 (%4..%5 octaves).</translation>
    </message>
    <message>
        <source>不能导入分声道的滤波器（Channel:）。</source>
        <translation>filters for single channels (Channel:) cannot be imported.</translation>
    </message>
    <message>
        <source>文件有%1个滤波器；%2只有%3个频段。</source>
        <translation>The file holds %1 filters; %2 has %3 bands.</translation>
    </message>
    <message>
        <source>1个滤波器已导入%1；处理器的曲线与文件的相差不超过%2 dB。</source>
        <translation>1 filter into %1; the processor's curve is within %2 dB of the file's.</translation>
    </message>
    <message>
        <source>%1个滤波器已导入%2；处理器的曲线与文件的相差不超过%3 dB。</source>
        <translation>%1 filters into %2; the processor's curve is within %3 dB of the file's.</translation>
    </message>
    <message>
        <source>文件的前级增益（Preamp: %1 dB）未应用。</source>
        <translation>The file's preamp (%1 dB) is not applied.</translation>
    </message>
    <message>
        <source>%1的%2个频段已导出。</source>
        <translation>%2 bands of %1 exported.</translation>
    </message>
</context>
<context>
    <name>ProgramName</name>
    <message>
        <source>名称中有设备无法保存的字符！</source>
        <translation>The name holds characters the device cannot store; they were left out!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>The name cannot be empty! </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ListeningWindow</name>
    <message>
        <source>听音位置</source>
        <translation>Listening position</translation>
    </message>
</context>
</TS>
